/*
 * Flies an enemy along its path, turns it towards the player in mid-path and then backs it away
 * until it is deleted. OnMove picks the phase from seek on every call, and OnPlay clears the flags
 * so that a new run starts with the path. Once isEscape is set, OnMove returns at once and the
 * IEEscape routine alone moves the transform.
 */
#include "enemies/enemies/EscapingEnemy.h"

#include "runtime/animation/Animator.h"

namespace {

constexpr float TURN_SEEK = 0.4F;
constexpr float ESCAPE_SEEK = 0.6F;
constexpr float ESCAPE_SECONDS = 5;
constexpr float SECONDS_TO_FULL_SPEED = 3;

}  // namespace

void EscapingEnemy::Describe(rt::Type<EscapingEnemy>& type) {
  type.Extends<EnemyParameter>();
  RT_FIELDS(type, rotationTime, maxSpeed, maxTurnSpeed);
}
RT_REGISTER(EnemySt7MidZako02);

void EscapingEnemy::OnPlay() {
  turnStart = isEscape = autoDestroy = false;
  isTurn = true;
}

void EscapingEnemy::OnMove(float seek, float elapsed) {
  if (isEscape) return;
  if (seek < TURN_SEEK || !isTurn) {
    EnemyParameter::OnMove(seek, elapsed);
  } else if (seek > ESCAPE_SEEK) {
    isEscape = true;
    Start(IEEscape());
  } else if (seek > TURN_SEEK && seek < ESCAPE_SEEK) {
    TurnToTarget(elapsed);
  }
}

void EscapingEnemy::TurnToTarget(float elapsed) {
  if (!std::exchange(turnStart, true)) turnStartTime = elapsed;
  const rt::Ref<ObjectCharacter> target = GetTargetPlayerChara();
  // Read afresh on each call, so the Slerp covers a share of the angle that is still left. Without
  // a target both ends are equal and the heading holds.
  const rt::Quat turnFrom = transform().localRotation();
  const rt::Quat turnTarget = target ? rt::FromEuler({0, 0, GetTargetAngle(pos(), target->pos())}) : turnFrom;

  const float progress = rotationTime > 0 ? (elapsed - turnStartTime) / rotationTime : 1;
  const float share = progress > maxTurnSpeed ? maxTurnSpeed : maxTurnSpeed * rt::Clamp01(progress);
  transform().localRotation(rt::Slerp(turnFrom, turnTarget, share));
}

rt::Routine EscapingEnemy::IEEscape() {
  const float start = ElapsedTime();
  for (float time = 0; time < ESCAPE_SECONDS; time = ElapsedTime() - start) {
    // The push grows for three seconds: at 1.5 s a maxSpeed of 0.5 moves it 0.25 in that step.
    transform().Move(-rt::UP * (maxSpeed * rt::Clamp01(time / SECONDS_TO_FULL_SPEED)));
    co_await rt::NextPhysicsStep();
  }
  DestroyPath();
  Delete(explosionDereteDelay);
}

void EnemyOH6::Describe(rt::Type<EnemyOH6>& type) {
  type.Extends<EscapingEnemy>();
  RT_FIELDS(type, propellerAnimator);
}
RT_REGISTER(EnemyOH6);

void EnemyOH6::OnPlay() {
  EscapingEnemy::OnPlay();
  PlayOn(propellerAnimator, "propellerAnimator", "Propeller");
}
