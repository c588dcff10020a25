#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"

namespace rt {

/// Makes one body of the colliders on its object and below it: they do not meet each other, and this object
/// hears of their contacts too. Nothing is ever pushed apart.
class RigidBody : public Component {
 public:
  static void Describe(Type<RigidBody>& type);

  bool falls = false;      ///< Gravity pulls it, from rest at each activation.
  bool kinematic = false;  ///< Only code and animation move it: a fall stops.

 protected:
  void OnActivate() override;
  void OnPhysicsStep() override;

 private:
  Vec3 velocity;
};

}  // namespace rt
