#pragma once

#include <limits>

#include "runtime/math/Math.h"
#include "runtime/scene/Ref.h"

namespace rt {

class Collider;

/// A half-line in world space. Only the way `direction` points matters; a zero one hits nothing.
struct Ray {
  static constexpr float ENDLESS = std::numeric_limits<float>::infinity();

  Vec3 origin;
  Vec3 direction;
};

/// Where a ray enters a collider. A ray that starts inside a collider does not hit it.
struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;  ///< Of unit length.
  float distance = 0;
};

}  // namespace rt
