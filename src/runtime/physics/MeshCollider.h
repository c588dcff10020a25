#pragma once

#include <memory>

#include "runtime/physics/Collider.h"

namespace rt {

class Mesh;

/// The triangles of a mesh, which rays meet from either side. It makes no contacts.
class MeshCollider : public Collider {
 public:
  static void Describe(Type<MeshCollider>& type);

  std::shared_ptr<Mesh> mesh;  ///< Read at each cast, so a change of its vertices counts at once.

  std::optional<shapes::Shape> WorldShape() const override { return std::nullopt; }

 protected:
  std::optional<shapes::Entry> Enter(Vec3 origin, Vec3 direction) const override;
};

}  // namespace rt
