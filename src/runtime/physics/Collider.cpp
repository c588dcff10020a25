/*
 * Turns colliders into world-space shapes and casts rays at them. CastRay checks the ray, Enter
 * asks the subclass's WorldShape for the shape and finds where the ray goes in, and CastRay then
 * holds that distance to the length. Shapes are built from the transform on each call, so none is
 * stored here.
 */
#include "runtime/physics/Collider.h"

#include "runtime/physics/ColliderList.h"
#include "runtime/scene/Object.h"

namespace rt {
namespace {

/// How long the object's own axes are in the world.
Vec3 AxisLengths(const Mat4& world) {
  return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

}  // namespace

void Collider::Describe(Type<Collider>& type) { RT_FIELDS(type, solid); }
RT_REGISTER(Collider);

std::optional<RayHit> Collider::CastRay(const Ray& ray, float length) {
  const Vec3 direction = Normalized(ray.direction);
  // The direction has unit length from here on, so distances are in world units. The negated
  // comparisons here and below refuse NaN too.
  if (!isLive() || direction == ZERO || !(length > 0)) return std::nullopt;
  const auto entry = Enter(ray.origin, direction);
  if (!entry || !(entry->distance <= length)) return std::nullopt;
  const Vec3 point = ray.origin + direction * entry->distance;
  if (!IsFinite(point)) return std::nullopt;
  return RayHit{this, point, entry->normal, entry->distance};
}

void Collider::OnActivate() { ColliderList::instance().Add(*this); }

std::optional<shapes::Entry> Collider::Enter(Vec3 origin, Vec3 direction) const {
  const auto shape = WorldShape();
  if (!shape || !shapes::BoundsOf(*shape).isMeasurable()) return std::nullopt;
  return shapes::Enter(*shape, origin, direction);
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Extends<Collider>();
  RT_FIELDS(type, center, radius);
}
RT_REGISTER(SphereCollider);

std::optional<shapes::Shape> SphereCollider::WorldShape() const {
  // A sphere stays a sphere under uneven scale, so the longest axis decides: (1, 2, 3) triples the
  // radius.
  const Vec3 scale = AxisLengths(transform().worldMatrix());
  return shapes::Sphere{transform().PointToWorld(center),
                        std::abs(radius) * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
  type.Extends<Collider>();
  RT_FIELDS(type, center, radius, length, axis);
}
RT_REGISTER(CapsuleCollider);

std::optional<shapes::Shape> CapsuleCollider::WorldShape() const {
  const Mat4& world = transform().worldMatrix();
  const Vec3 scale = AxisLengths(world);
  const int along = static_cast<int>(axis);
  // The two axes across the capsule: index 1 picks 2 and 0.
  const float worldRadius = std::abs(radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
  // `length` includes the caps: length 4 and radius 1, unscaled, put each cap's centre 1 from the
  // middle. If the caps use up the length, both centres meet and a sphere remains.
  const float toCap = std::max(std::abs(length) * scale[along] / 2 - worldRadius, 0.0F);
  const Vec3 reach = Normalized(Vec3(world[along])) * toCap;
  const Vec3 middle = transform().PointToWorld(center);
  return shapes::Capsule{middle - reach, middle + reach, worldRadius};
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
  type.Extends<Collider>();
  RT_FIELDS(type, center, size);
}
RT_REGISTER(BoxCollider);

std::optional<shapes::Shape> BoxCollider::WorldShape() const {
  // Taken from the rotation alone, so the axes carry no scale; that goes into the half sizes
  // instead.
  const glm::mat3 axes = glm::mat3_cast(transform().rotation());
  return shapes::Box{transform().PointToWorld(center),
                     {axes[0], axes[1], axes[2]},
                     glm::abs(size) * AxisLengths(transform().worldMatrix()) / 2.0F};
}

}  // namespace rt
