/*
 * Plays animator states and keeps track of the one it started. A request passes the dead lock,
 * stores its layer and starts a routine; that routine plays the state, waits for the animator to
 * enter it and records its id. The queries compare this id with the animator's current state, so
 * they lag a request by a few steps. Pausing sets the speed to 0 and stores a point, from which
 * `RePlay` can continue.
 */
#include "enemies/enemies/EnemyAnimatorBase.h"

#include "runtime/animation/Animator.h"
#include "runtime/scene/Object.h"

namespace {

/// Resuming a little later keeps the event that caused the pause from firing again.
constexpr float RESUME_LEAD = 0.01F;
constexpr float SKIP_TO = 0.8F;

}  // namespace

void EnemyAnimatorBase::Describe(rt::Type<EnemyAnimatorBase>& type) {
  RT_FIELDS(type, anim);
  RT_OPERATIONS(type, Pause, RePlay, Reset, SkipFrame);
}
RT_REGISTER(EnemyAnimatorBase);

void EnemyAnimatorBase::OnCreate() {
  anim = GetAnimator();
  _isReverse = false;
  _isDeadAnim = false;
}

void EnemyAnimatorBase::Verify() { HasAnimator(); }

rt::Ref<rt::Animator> EnemyAnimatorBase::GetAnimator() const {
  return anim ? anim : object().Get<rt::Animator>();
}

bool EnemyAnimatorBase::HasAnimator() const { return Require(bool(GetAnimator()), "anim"); }

rt::StateStatus EnemyAnimatorBase::getAnimatorStateInfo() const {
  const auto animator = GetAnimator();
  // Before the first request `_layer` is -1, so layer 0 is read instead.
  return animator ? animator->currentState(std::max(_layer, 0)) : rt::StateStatus();
}

float EnemyAnimatorBase::isCurretNormalizedTime() const { return getAnimatorStateInfo().normalizedTime; }

bool EnemyAnimatorBase::isPlay() const { return getAnimatorStateInfo().id == _fullpath; }

bool EnemyAnimatorBase::isAnimation() const {
  if (_layer == NONE || !isPlay()) return false;
  // Backwards the time runs from 1 down to 0, so the end is reached below 0 and not at 1.
  return _isReverse ? isCurretNormalizedTime() >= 0 : isCurretNormalizedTime() < 1;
}

void EnemyAnimatorBase::animationSpeed(float value) {
  if (HasAnimator()) GetAnimator()->speed = value;
}

bool EnemyAnimatorBase::AnimatorAnim(int layer, std::string_view animationName, bool isEnforce, bool isDead) {
  // Once a dead animation has been accepted, another dead request can still replace it here, while
  // `ReversePlay` refuses even that.
  if ((_isDeadAnim && !isDead) || !HasAnimator()) return false;
  _isDeadAnim = isDead;
  _layer = layer;
  // The routine outlives this call, so it gets its own copy of the name instead of the view.
  Start(GetAnimationHash(layer, std::string(animationName), isEnforce));
  // The answer does not decide whether the state plays: a name that is not in the list is started
  // all the same.
  return std::find(animationNameList.begin(), animationNameList.end(), animationName) !=
         animationNameList.end();
}

void EnemyAnimatorBase::ReversePlay(int layer, std::string_view animationName, bool isEnforce, bool isDead) {
  if (_isDeadAnim || !HasAnimator()) return;
  _isDeadAnim = isDead;
  _layer = layer;
  Start(GetAnimationHashWithReverse(layer, std::string(animationName), isEnforce));
}

rt::Routine EnemyAnimatorBase::GetAnimationHash(int layer, std::string animationName, bool isEnforce) {
  return PlayAndTrack(layer, std::move(animationName), isEnforce, false);
}

rt::Routine EnemyAnimatorBase::GetAnimationHashWithReverse(int layer, std::string animationName,
                                                           bool isEnforce) {
  return PlayAndTrack(layer, std::move(animationName), isEnforce, true);
}

/// Lasts as long as the state, unless that loops.
rt::Routine EnemyAnimatorBase::PlayAndTrack(int layer, std::string animationName, bool isEnforce,
                                            bool isBackwards) {
  const auto animator = GetAnimator();
  _isReverse = isBackwards;
  animator->enabled(true);
  // An empty name plays nothing and goes on to record whichever state is current, which `RePlay`
  // relies on. Without `isEnforce`, nothing is restarted while the tracked state is still running.
  if (!animationName.empty() && (isEnforce || !isPlay())) {
    // A paused animator has speed 0 and would hold the new state at its first frame.
    Reset();
    animator->SetParameter("direction", isBackwards ? -1 : 1);
    co_await rt::NextFrame();
    animator->Play(animationName, layer, isBackwards ? 1 : 0);
  }
  co_await rt::NextPhysicsStep();
  // Read straight after `Play`, this could still be the id of the state before.
  _fullpath = getAnimatorStateInfo().id;
  co_await rt::NextFrame();
  while (!getAnimatorStateInfo().loops && isAnimation()) co_await rt::NextFrame();
}

void EnemyAnimatorBase::Pause() {
  // A second call just restores the speed; the stored point stays for `RePlay`.
  if (isPause) return Reset();
  animationSpeed(0);
  isPause = true;
  const rt::StateStatus state = getAnimatorStateInfo();
  pauseFullPath = state.id;
  pauseLangth = state.normalizedTime;
  pauseLayer = _layer;
}

void EnemyAnimatorBase::RePlay() {
  const auto animator = GetAnimator();
  if (!animator || !animator->enabled()) return;
  // This tracks the state played below, since the routine waits for a physics step before it reads
  // the id.
  Start(GetAnimationHash(0, "", false));
  Reset();
  // A pause at 0.4 resumes at 0.41. The stored point is then cleared, so that it is used once.
  if (pauseFullPath != 0 && pauseLayer >= 0 && pauseLangth != 0) {
    animator->Play(pauseFullPath, pauseLayer, pauseLangth + RESUME_LEAD);
    pauseFullPath = 0;
    pauseLangth = 0;
    pauseLayer = NONE;
  } else if (_layer != NONE && _fullpath > 0) {
    animator->Play(_fullpath, _layer, isCurretNormalizedTime() + RESUME_LEAD);
  }
}

void EnemyAnimatorBase::Reset() {
  // Without a pause the speed stays as it is, so a value set through `animationSpeed` survives.
  // Ending a pause sets 1, not the speed from before it.
  if (!isPause) return;
  animationSpeed(1);
  isPause = false;
}

void EnemyAnimatorBase::SkipFrame() {
  if (!HasAnimator()) return;
  const auto animator = GetAnimator();
  if (animator->speed == 0) {
    animator->speed = 1;
    isPause = false;
  }
  const rt::StateStatus state = getAnimatorStateInfo();
  // The jump goes forwards only: a state at 0.5 moves to 0.8, while one at 0.9 is left alone.
  if (state.id != 0 && state.normalizedTime < SKIP_TO) animator->Play(state.id, std::max(_layer, 0), SKIP_TO);
}
