#pragma once

#include <cstdint>
#include <optional>

#include "runtime/physics/Ray.h"
#include "runtime/physics/Shapes.h"
#include "runtime/scene/Component.h"

namespace rt {

/// The space that an object takes up, for contacts and rays. It counts while it is enabled and its object is
/// active, on the layer of its object. See docs/content/contacts.md.
class Collider : public Component {
 public:
  static void Describe(Type<Collider>& type);

  /// Two solid colliders report `OnCollision`; any other pair reports `OnContact` and `OnContactStay`.
  bool solid = false;

  /// Where the ray enters this collider as it stands now. Nothing while the collider does not count.
  std::optional<RayHit> CastRay(const Ray& ray, float length = Ray::ENDLESS);

  /// In world space; none for a collider that only rays can meet.
  virtual std::optional<shapes::Shape> WorldShape() const = 0;

 protected:
  void OnActivate() override;

  /// `direction` is of unit length.
  virtual std::optional<shapes::Entry> Enter(Vec3 origin, Vec3 direction) const;

 private:
  friend class ColliderList;

  std::uint64_t serial = 0;
  bool isListed = false;
};

/// The radius grows with the largest of the object's scales.
class SphereCollider : public Collider {
 public:
  static void Describe(Type<SphereCollider>& type);

  Vec3 center;
  float radius = 0.5F;

  std::optional<shapes::Shape> WorldShape() const override;
};

/// The length grows with the scale along `axis`, the radius with the larger of the other two.
class CapsuleCollider : public Collider {
 public:
  enum class Axis { X, Y, Z };

  static void Describe(Type<CapsuleCollider>& type);

  Vec3 center;
  float radius = 0.5F;
  float length = 2;  ///< From tip to tip.
  Axis axis = Axis::Y;

  std::optional<shapes::Shape> WorldShape() const override;
};

class BoxCollider : public Collider {
 public:
  static void Describe(Type<BoxCollider>& type);

  Vec3 center;
  Vec3 size = ONE;

  std::optional<shapes::Shape> WorldShape() const override;
};

}  // namespace rt
