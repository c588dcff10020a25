/*
 * Lets four flying kinds notice the end of their own movement and delete themselves. OnPlay
 * records in isMoveCurve whether there was a path at the start, and OnAfterFrame weighs that flag
 * against the present state of the path and, in three of them, of the animator. Two kinds then go
 * at once, while the other two pass through Linger.
 */
#include "enemies/enemies/Hoverers.h"

#include "runtime/animation/Animator.h"
#include "stage/timeline/BezierCurve.h"

RT_REGISTER(EnemyAV8);
RT_REGISTER(EnemyCH47);
RT_REGISTER(EnemyJSF);
RT_REGISTER(EnemyWRotor);

namespace {

constexpr float LINGER_SECONDS = 2;

bool HasPlayedOut(rt::Ref<rt::Animator> animator) {
  return animator && animator->currentState().normalizedTime >= 1;
}

// A speed of zero marks an animator that is held still while a path does the moving, as
// EnemyCH47::OnPlay leaves it, so it must not count as an ending.
bool HasRunOut(rt::Ref<rt::Animator> animator) { return HasPlayedOut(animator) && animator->speed != 0; }

// A null path counts as gone, so callers test isMoveCurve first. Otherwise an enemy that never had
// a path would be deleted on its first frame.
bool IsGone(rt::Ref<BezierCurve> path) { return !path || !path->object().activeInScene(); }

void ResetBody(rt::Transform& body) {
  body.localPosition(rt::ZERO);
  body.localAngles(EnemyParameter::BODY_ANGLES);
}

/// Most patterns have no state of their own name, and that is no fault.
void PlayPatternState(rt::Animator& animator, std::string_view pattern) {
  if (animator.HasState(pattern)) animator.Play(pattern);
}

void Linger(EnemyParameter& enemy) {
  // OnAfterFrame comes here on every frame after the end, and only the first call may start the
  // delay.
  if (!enemy.HasDelayedCall("DeleteEx")) enemy.Delete(LINGER_SECONDS);
}

}  // namespace

void EnemyAV8::OnPlay() {
  RollingEnemy::OnPlay();
  isMoveCurve = moveCurve != nullptr;
  if (!anim) anim = object().Get<rt::Animator>();
  if (!anim) return;
  PlayPatternState(*anim, param->animationPattern);
  anim->enabled(!isMoveCurve);
  if (const rt::Ref<rt::Transform> first = transform().Child(0); first && isMoveCurve) ResetBody(*first);
}

void EnemyAV8::OnAfterFrame() {
  RollingEnemy::OnAfterFrame();
  if (HasRunOut(anim) || (isMoveCurve && IsGone(moveCurve))) Delete(0);
}

void EnemyCH47::OnInit() {
  if (Require(enemyBody != nullptr, "enemyBody")) ResetBody(*enemyBody);
}

void EnemyCH47::OnPlay() {
  RotorEnemy::OnPlay();
  isMoveCurve = moveCurve != nullptr;
  anim = object().Get<rt::Animator>();
  if (!anim) return;
  PlayPatternState(*anim, param->animationPattern);
  anim->speed = isMoveCurve ? 0 : 1;
}

void EnemyCH47::OnAfterFrame() {
  RotorEnemy::OnAfterFrame();
  if (HasRunOut(anim) || (isMoveCurve && IsGone(moveCurve))) Delete(0);
}

void EnemyJSF::OnPlay() {
  isMoveCurve = moveCurve != nullptr;
  anim = object().Get<rt::Animator>();
  if (anim) anim->enabled(!animationPattern->moveCurve);
}

void EnemyJSF::OnAfterFrame() {
  EnemyParameter::OnAfterFrame();
  if (HasPlayedOut(anim) || (isMoveCurve && IsGone(moveCurve))) Linger(*this);
}

void EnemyWRotor::OnInit() {
  if (Require(enemyBody != nullptr, "enemyBody")) ResetBody(*enemyBody);
  transform().localPosition(rt::ZERO);
  transform().localRotation({});
}

void EnemyWRotor::OnPlay() {
  RollingEnemy::OnPlay();
  isMoveCurve = moveCurve != nullptr;
  if (enemyBody) PlayOn(enemyBody->object().Get<rt::Animator>(), "the body's Animator", "Propeller");
}

void EnemyWRotor::OnAfterFrame() {
  RollingEnemy::OnAfterFrame();
  if (isMoveCurve && IsGone(moveCurve)) Linger(*this);
}
