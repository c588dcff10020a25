#pragma once

#include <array>

#include "runtime/assets/Type.h"
#include "runtime/scene/Layers.h"

namespace rt {

/// Which layers make contacts with which. Until it is read, all do.
class LayerMatrix {
 public:
  bool Meet(int a, int b) const { return rows[a].Has(b) || rows[b].Has(a); }

  /// A map from a layer to the layers that it meets.
  void Read(const Node& node, Object* owner);

 private:
  std::array<LayerMask, Layers::COUNT> rows;
};

/// The file Settings/Physics.
class PhysicsSettings : public Asset {
 public:
  static void Describe(Type<PhysicsSettings>& type);

  /// The game's, or the defaults when there is no such file.
  static const PhysicsSettings& current();

  Vec3 gravity{0, -9.81F, 0};
  LayerMatrix meets;
};

}  // namespace rt
