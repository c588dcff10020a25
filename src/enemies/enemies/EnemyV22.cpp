/*
 * Flies the path with a bank added to the heading, and tilts the rotors in a window of time.
 * OnMove decides when a tilt starts, IETiltRotors changes rendSeek step by step, and OnFrame
 * passes it to the animator.
 */
#include "enemies/enemies/EnemyV22.h"

#include "runtime/animation/Animator.h"

namespace {

constexpr float MAX_BANK = 80;
constexpr float BANK_PER_UNIT = 0.5F;  ///< The share of the full bank for each unit moved sideways in a step.
constexpr float BANK_SPEED = 45;       ///< Degrees a second.

}  // namespace

void EnemyV22::Describe(rt::Type<EnemyV22>& type) {
  type.Extends<EnemyParameter>();
  RT_FIELDS(type, enemyAnimator);
}
RT_REGISTER(EnemyV22);

void EnemyV22::OnInit() {
  rendSeek = 1;
  isRend = true;
  bank = 0;
  const std::vector<float> values = ReadParameters(5);
  if (!values.empty()) {
    rendStartTime = values[3];
    rendEndTime = values[4];
  }
  // Faulty parameters or a start time of 0 switch the tilting off, so times left from an earlier
  // use have no effect.
  isDoRend = !values.empty() && rendStartTime > 0;
}

void EnemyV22::OnPlay() {
  if (!Require(enemyAnimator != nullptr, "enemyAnimator")) return;
  enemyAnimator->SetParameter("RendStatus", 1);
  enemyAnimator->Play("Propeller", 1);
  enemyAnimator->Play("RendTree", 0);
}

void EnemyV22::OnFrame() {
  if (enemyAnimator) enemyAnimator->SetParameter("RendStatus", rendSeek);
}

void EnemyV22::OnMove(float seek, float elapsed) {
  if (!moveCurve) return;
  const float heading = FollowPath(seek);
  // One unit to the right asks for -40 degrees; two or more give the full -80.
  const float wantedBank = -MAX_BANK * rt::Clamp(BANK_PER_UNIT * MoveDelta().x, -1, 1);
  bank = rt::Approach(bank, wantedBank, BANK_SPEED * rt::Time::delta());
  transform().localAngles({0, bank, heading});

  if (!isDoRend) return;
  // isRend flips at once, so each tilt is started once and not on every step.
  if (isRend && rendStartTime < elapsed && elapsed < rendEndTime) {
    isRend = false;
    Start(IETiltRotors(0));
  } else if (!isRend && elapsed > rendEndTime) {
    isRend = true;
    Start(IETiltRotors(1));
  }
}

rt::Routine EnemyV22::IETiltRotors(float to) {
  const float from = rendSeek;
  // A full tilt takes one second, and one from 0.4 to 1 takes 0.6. With no difference the loop is
  // skipped, division included.
  const float seconds = std::abs(to - from);
  for (float time = 0; time < seconds; time += rt::Time::STEP) {
    RendSeek(rt::Lerp(from, to, time / seconds));
    co_await rt::NextPhysicsStep();
  }
  RendSeek(to);
}
