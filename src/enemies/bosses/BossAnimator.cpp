/*
 * Extends the enemy animator wrapper with operations for boss clips: switching the animator,
 * setting its direction and invoking an entry of `onCall` by number. Verify checks those numbers
 * before a clip uses them.
 */
#include "enemies/bosses/BossAnimator.h"

#include "enemies/Indexes.h"
#include "enemies/bosses/BossChecks.h"
#include "runtime/animation/Animator.h"

void BossAnimator::Describe(rt::Type<BossAnimator>& type) {
  type.Extends<EnemyAnimatorBase>();
  RT_FIELDS(type, onCall);
  RT_OPERATIONS(type, AnimatorEnable, AnimatorDisable, EmptyMessage, EndAnimator, AnimatorSpped);
}
RT_REGISTER(BossAnimator);

bool BossAnimator::AnimatorAnim(int layer, std::string_view animationName, bool isEnforce, bool isDead) {
  // The names are taken from the controller at the first request that finds the list empty, before
  // the base class handles it. Without a controller the list stays empty and the next request
  // tries again.
  if (const auto animator = GetAnimator(); animationNameList.empty() && animator && animator->controller())
    animationNameList = animator->controller()->clipNames();
  return EnemyAnimatorBase::AnimatorAnim(layer, animationName, isEnforce, isDead);
}

void BossAnimator::AnimatorEnable() {
  if (HasAnimator()) GetAnimator()->enabled(true);
}

void BossAnimator::AnimatorDisable() {
  if (HasAnimator()) GetAnimator()->enabled(false);
}

void BossAnimator::EndAnimator(int number) {
  if (RequireIndex(*this, "onCall", onCall, number)) onCall[number].Invoke(*this);
}

void BossAnimator::AnimatorSpped(float speed) {
  if (HasAnimator()) GetAnimator()->SetParameter("direction", speed);
}

void BossAnimator::Verify() {
  EnemyAnimatorBase::Verify();
  for (const BossChecks::Event& event : BossChecks::EventsFor(*this)) {
    // An argument that is no whole number reads as 0 and is checked as entry 0 here.
    if (event.operation == "EndAnimator") RequireIndex(*this, "onCall", onCall, event.number());
  }
}
