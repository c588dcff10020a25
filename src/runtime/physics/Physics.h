#pragma once

#include <optional>
#include <vector>

#include "runtime/physics/Collider.h"
#include "runtime/physics/Ray.h"

namespace rt {

/// Contacts, rays and gravity, as set up in Settings/Physics. Rays see the colliders of every layer, where
/// they are now.
class Physics {
 public:
  /// In world units per second squared.
  static Vec3 gravity();

  /// The nearest hit within `length`.
  static std::optional<RayHit> CastRay(const Ray& ray, float length = Ray::ENDLESS);

  /// Fills `hits` with every hit within `length`, nearest first. A list that is kept allocates nothing.
  static void CastRayAll(const Ray& ray, float length, std::vector<RayHit>& hits);

  /// Finds the colliders that touch and tells their objects. Runs in every physics step.
  static void ReportContacts();
};

}  // namespace rt
