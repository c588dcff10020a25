/*
 * Makes an object fall by adding up its own velocity and moving the transform, not by the physics
 * engine. Contact with the ground layer is remembered in isTrigger until deactivation.
 */
#include "stage/effects/SelfGravity.h"

#include "runtime/physics/Physics.h"
#include "runtime/physics/RigidBody.h"
#include "stage/effects/DelayRoll.h"

namespace {

constexpr int GROUND_LAYER = 9;

}  // namespace

void SelfGravity::Describe(rt::Type<SelfGravity>& type) {
  RT_FIELDS(type, isLocal, weight, startSpeed, roll, isTriggerStop);
}
RT_REGISTER(SelfGravity);

rt::Ref<rt::RigidBody> SelfGravity::body() {
  if (!b) b = object().Get<rt::RigidBody>();
  return b;
}

void SelfGravity::OnActivate() {
  // The start speed points along gravity, so a negative one throws the object up.
  velocity = rt::Normalized(rt::Physics::gravity()) * startSpeed;
  if (roll) roll->enabled(true);
}

void SelfGravity::OnDeactivate() {
  if (roll) roll->enabled(false);
  isTrigger = false;
}

void SelfGravity::OnFrame() {
  // Without isTriggerStop or a rigid body the fall goes on through the ground.
  if (isTriggerStop && isTrigger && body() && body()->kinematic) return;
  velocity += rt::Physics::gravity() * weight * rt::Time::delta();
  const rt::Vec3 step = velocity * rt::Time::delta();
  if (isLocal) {
    transform().localPosition(transform().localPosition() + step);
  } else {
    transform().Move(step, rt::Space::World);
  }
}

void SelfGravity::OnContact(rt::Collider& other) {
  if (other.object().layer() != GROUND_LAYER) return;
  if (body()) body()->kinematic = true;
  isTrigger = true;
}

void SelfGravity::OnAfterFrame() {
  // Set again after each frame, so the object stays at rest even if something else cleared the
  // flag.
  if (isTriggerStop && isTrigger && body()) body()->kinematic = true;
}
