/*
 * Small components that act on one object of a boss: they play a state or an effect, or move,
 * turn, scale, reparent or hide the object. An operation that starts a motion only sets state such
 * as `isPlay` and `seek`, and OnFrame then carries it out frame by frame. BossSpaceChanger spreads
 * its delayed change over a routine instead.
 */
#include "enemies/bosses/BossAnimationHelpers.h"

#include "core/framework/EffectManager.h"
#include "enemies/bosses/BossChecks.h"
#include "enemies/bosses/BossParameterBase.h"
#include "runtime/animation/Animator.h"
#include "stage/timeline/PlayField.h"

namespace {

void LogVector(std::string_view label, rt::Vec3 v) { rt::LogInfo("{}({}, {}, {})", label, v.x, v.y, v.z); }

}  // namespace

void StartRootMotion(const rt::Object& object) {
  if (auto* animator = object.As<rt::Animator>()) {
    animator->rootMotion = true;
    rt::LogInfo("applyRootMotion = true");
  }
}

void BossAnimation::Describe(rt::Type<BossAnimation>& type) {
  RT_FIELDS(type, animationName);
  RT_OPERATIONS(type, Play, ReversePlay);
}
RT_REGISTER(BossAnimation);

rt::Ref<rt::Animator> BossAnimation::animationController() const {
  const auto animator = object().Get<rt::Animator>();
  Require(bool(animator), "an Animator", "missing");
  return animator;
}

void BossAnimation::PlayFrom(float normalizedTime, float direction) {
  if (const auto animator = animationController()) {
    // ReversePlay comes here with 1 and -1, so the state starts at its end and runs back to its
    // first pose.
    animator->SetParameter("direction", direction);
    animator->Play(animationName, 0, normalizedTime);
  }
}

void BossAnimation::Verify() { BossChecks::RequireState(*this, animationController(), animationName); }

void BossAnimCall::Describe(rt::Type<BossAnimCall>& type) {
  RT_FIELDS(type, target, upper);
  RT_OPERATIONS(type, BossAnimCall_Effect);
}
RT_REGISTER(BossAnimCall);

void BossAnimCall::BossAnimCall_Effect(int id) {
  EffectManager::CallWithBoss(id, target ? target->transform() : transform(), upper, true);
}

void BossMotionSAnim::Describe(rt::Type<BossMotionSAnim>& type) {
  RT_FIELDS(type, pos, rotate, isPositionUpdate, isRotateUpdate, curve, clockwise);
  RT_OPERATIONS(type, SetPos_x, SetPos_y, SetPos_z, SetRotate_x, SetRotate_y, SetRotate_z,
                BossMotionSAnimPlay, RePosition);
}
RT_REGISTER(BossMotionSAnim);

void BossMotionSAnim::BossMotionSAnimPlay() {
  seek = 0;
  isPlay = true;
}

void BossMotionSAnim::RePosition(std::uint64_t time) {
  // A `time` of 2 gives a line from 0 to 1 over two seconds. A `time` of 0 gives a curve that is 1
  // from the start, so the next running frame puts the object on its target.
  curve = time != 0 ? rt::Curve::Line(0, 0, static_cast<float>(time), 1) : rt::Curve({rt::Curve::Key{0, 1}});
  clockwise = transform().localAngles();
  for (int axis = 0; axis < 3; ++axis) {
    // A start 180 degrees or more below the target is raised by a full turn. From 10 to 350, `way`
    // is -340 against 20, so the object turns from 370 down to 350.
    const float way = clockwise[axis] - rotate[axis];
    if (std::abs(way) >= std::abs(way + 360)) clockwise[axis] += 360;
  }
  LogVector("clockwise : ", clockwise);
  BossMotionSAnimPlay();
}

void BossMotionSAnim::OnFrame() {
  if (!isPlay || rt::Time::delta() == 0) return;
  // The curve is read before `seek` advances, so its value at 0 is the first one used. At 1 the
  // exact targets are written and the motion ends; a curve that stays below 1 never ends it.
  const float progress = curve.Evaluate(seek);
  isPlay = progress < 1;
  if (isPositionUpdate)
    transform().localPosition(isPlay ? rt::Lerp(transform().localPosition(), pos, progress) : pos);
  if (isRotateUpdate) transform().localAngles(isPlay ? rt::Lerp(clockwise, rotate, progress) : rotate);
  seek += rt::Clamp01(rt::Time::delta());
}

void BossForcePosition::Describe(rt::Type<BossForcePosition>& type) {
  RT_FIELDS(type, pos, isPlay, anim);
  RT_OPERATIONS(type, ForcePostionPlay, ForcePostionStop);
}
RT_REGISTER(BossForcePosition);

void BossForcePosition::Switch(bool isOn, int number) {
  // With 0 the animator is left alone. A stop must therefore carry another number to switch on an
  // animator that the start switched off.
  if (number != 0 && anim) anim->enabled(!isOn);
  isPlay = isOn;
}

void BossForcePosition::OnFrame() {
  if (isPlay && rt::Time::delta() > 0) transform().localPosition(transform().localPosition() + pos);
}

void BossScaling::Describe(rt::Type<BossScaling>& type) { RT_FIELDS(type, time, minScale, maxScale); }
RT_REGISTER(BossScaling);

void BossScaling::OnFrame() {
  timer = rt::Clamp(timer + rt::Time::delta(), 0, time);
  transform().localScale(rt::Lerp(minScale, maxScale, time > 0 ? timer / time : 1));
}

void BossScaling::OnDeactivate() {
  // Shrinks the object as it is hidden, so that it does not still have its full size when it is
  // shown again.
  timer = 0;
  OnFrame();
}

void BossSpaceChanger::Describe(rt::Type<BossSpaceChanger>& type) {
  RT_FIELDS(type, transCondition, applyRotation, applyRotationTC, changeParent);
  RT_OPERATIONS(type, ChangeSpace, ChangeWorld, ChangeSpaceParent);
}
RT_REGISTER(BossSpaceChanger);

void BossSpaceChanger::ChangeSpace() {
  TakeOverCondition();
  transform().SetParent(PlayField::root(), rt::Keep::World);
  transform().localAngles(applyRotation);
}

void BossSpaceChanger::ChangeWorld() { transform().SetParent(nullptr, rt::Keep::World); }

void BossSpaceChanger::ChangeSpaceParent(bool stopAnim) {
  if (!changeParent) changeParent = PlayField::root();
  TakeOverCondition();
  Start(IEChangeParent(stopAnim));
}

void BossSpaceChanger::TakeOverCondition() {
  if (!transCondition) return;
  StartRootMotion(transCondition->object());
  // The order matters: this object moves to the child's place first, and only then is the child's
  // offset cleared. With this object at 10 and an offset of 5, both end at 15; clearing first
  // would lose the 5.
  transform().position(transCondition->position());
  transCondition->localPosition(rt::ZERO);
  transCondition->localAngles(applyRotationTC);
}

rt::Routine BossSpaceChanger::IEChangeParent(bool stopAnim) {
  if (auto* animator = object().As<rt::Animator>(); animator && stopAnim) animator->enabled(false);
  // The place is kept across the frame of waiting and written back after the change of parent, so
  // that movement during that frame does not count.
  const rt::Vec3 place = transform().position();
  LogVector("old pos : ", place);
  co_await rt::NextFrame();
  transform().SetParent(changeParent, rt::Keep::World);
  transform().position(place);
  LogVector("pos : ", transform().position());
}

void BossExplosionDisable::Describe(rt::Type<BossExplosionDisable>& type) { RT_FIELDS(type, boss); }
RT_REGISTER(BossExplosionDisable);

void BossExplosionDisable::OnAfterFrame() {
  if (boss && boss->isExplosion()) object().active(false);
}
