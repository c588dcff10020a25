/*
 * Starts the rotor animation of the helicopter kinds when they begin to play, and adds a second
 * state for EnemyHind.
 */
#include "enemies/enemies/Helicopters.h"

#include "runtime/animation/Animator.h"

void RotorEnemy::Describe(rt::Type<RotorEnemy>& type) {
  type.Extends<EnemyParameter>();
  RT_FIELDS(type, propellerAnimator);
}
RT_REGISTER(EnemyTiger);
RT_REGISTER(EnemyUH60);
RT_REGISTER(EnemyHind);

void RotorEnemy::OnPlay() { PlayOn(propellerAnimator, "propellerAnimator", "Propeller"); }

void EnemyHind::OnPlay() {
  RotorEnemy::OnPlay();
  if (propellerAnimator) propellerAnimator->Play("Roter", 1);
}
