#pragma once

#include "runtime/physics/Collider.h"

namespace rt {

/// What `OnCollision` hears when two solid colliders begin to touch.
struct Collision {
  Collider& other;
  Vec3 point;  ///< The first contact point, in world space.
};

}  // namespace rt
