/*
 * Makes a falling body gather speed and move in each physics step.
 */
#include "runtime/physics/RigidBody.h"

#include "runtime/physics/Physics.h"
#include "runtime/scene/Object.h"

namespace rt {

void RigidBody::Describe(Type<RigidBody>& type) { RT_FIELDS(type, falls, kinematic); }
RT_REGISTER(RigidBody);

void RigidBody::OnActivate() { velocity = ZERO; }

void RigidBody::OnPhysicsStep() {
  if (!falls || kinematic) return;
  // Speed changes before the move, so the first step already covers some distance.
  velocity += Physics::gravity() * Time::STEP;
  transform().Move(velocity * Time::STEP, Space::World);
}

}  // namespace rt
