/*
 * Plays the animators of the legs, body and arms independently and runs the boss's destruction.
 * Each limb operation builds a Limb, a small view with references to that limb's pause flag and
 * direction, and passes it to Play or TogglePause. The arms' objects double as state: hiding both
 * is what lets ST5SubWeaponCheckShot fire. Explosion and ExplosionOnly share the routine IEDeath,
 * and `_isExplosion` lets only the first of them through and blocks new limb animations.
 */
#include "enemies/bosses/BossParameterST5Boss1st.h"

#include "enemies/bosses/BossAnimator.h"
#include "enemies/bosses/BossChecks.h"
#include "enemies/bosses/BossSubWeapon.h"
#include "runtime/animation/Animator.h"

void BossParameterST5Boss1st::Describe(rt::Type<BossParameterST5Boss1st>& type) {
  type.Extends<BossParameterBase>();
  RT_FIELDS(type, legAnimator, BodyAnimator, leftArm, rightArm, switchObject1, switchObject2, delayAnimDead,
            delayNextScene, isDisableDeadEnd, isSkipDeadWait, isCameraShakeInExplosion, explosionEffParent,
            upHeight, shiftWidth, isExplosionSkipStage, explosionOnlyEffectID, explosionDisableLeftArm,
            explosionDisableRightArm, isExplosionStopBossSE);
  RT_OPERATIONS(type, ST5LegAnim, ST5LegAnimR, ST5LegPause, ST5BodyAnim, ST5BodyAnimR, ST5BodyPause,
                ST5LeftArmAnim, ST5LeftArmAnimR, ST5LeftArmPause, ST5RightArmAnim, ST5RightArmAnimR,
                ST5RightArmPause, ST5ArmsAnim, STArmsAnimR, ST5ArmsPause, ST5SubExplosionLeftArm,
                ST5SubExplosionRightArm, ST5SubWeaponCheckShot, ExplosionOnly);
}
RT_REGISTER(BossParameterST5Boss1st);

void BossParameterST5Boss1st::OnCreate() {
  ObjectCharacter::OnCreate();
  transEffExplosionParent.Create(*this);
}

void BossParameterST5Boss1st::OnRemove() {
  ObjectCharacter::OnRemove();
  transEffExplosionParent.Destroy();
}

// The Limb is passed by value, but isPause and direction are references, so the writes below reach
// the boss's own fields. Playing a state also ends a pause.
void BossParameterST5Boss1st::Play(Limb limb, const std::string& animName, float direction) {
  if (_isExplosion || !Require(bool(limb.animator), limb.field)) return;
  limb.direction = direction;
  limb.isPause = false;
  Start(IEPlay(limb.animator, animName, direction));
}

// The name is taken by value because the routine goes on after the caller's string may be gone.
rt::Routine BossParameterST5Boss1st::IEPlay(rt::Ref<rt::Animator> animator, std::string animName,
                                            float direction) {
  animator->SetParameter("direction", direction);
  co_await rt::NextFrame();
  // The animator can vanish during the wait, hence the second test. Backwards play starts at 1,
  // the end of the state, and forwards play at 0.
  if (animator) animator->Play(animName, 0, direction == BACKWARDS ? 1 : 0);
}

// Pausing sends 0 but keeps the stored direction. A limb playing backwards gets 0 on the first
// toggle and -1 again on the second.
void BossParameterST5Boss1st::TogglePause(Limb limb) const {
  if (!Require(bool(limb.animator), limb.field)) return;
  limb.isPause = !limb.isPause;
  limb.animator->SetParameter("direction", limb.isPause ? 0 : limb.direction);
}

// Each arm makes its own check, so an arm without an animator does not keep the other from
// playing.
void BossParameterST5Boss1st::ST5ArmsAnim(const std::string& animName) {
  ST5LeftArmAnim(animName);
  ST5RightArmAnim(animName);
}

void BossParameterST5Boss1st::STArmsAnimR(const std::string& animName) {
  ST5LeftArmAnimR(animName);
  ST5RightArmAnimR(animName);
}

void BossParameterST5Boss1st::ST5ArmsPause() {
  ST5LeftArmPause();
  ST5RightArmPause();
}

// Hiding the object is the only record that this arm is out; ST5SubWeaponCheckShot reads it back.
void BossParameterST5Boss1st::ST5SubExplosionLeftArm() {
  if (explosionDisableLeftArm) explosionDisableLeftArm->active(false);
}

void BossParameterST5Boss1st::ST5SubExplosionRightArm() {
  if (explosionDisableRightArm) explosionDisableRightArm->active(false);
}

void BossParameterST5Boss1st::ST5SubWeaponCheckShot(int bulletID) {
  if (!Require(bool(explosionDisableLeftArm), "explosionDisableLeftArm") ||
      !Require(bool(explosionDisableRightArm), "explosionDisableRightArm")) {
    return;
  }
  // With only one arm hidden nothing fires, and the order is not kept for later: an event has to
  // ask again after the second arm is out.
  if (!explosionDisableLeftArm->active() && !explosionDisableRightArm->active()) CallBullet(bulletID);
}

void BossParameterST5Boss1st::Explosion() {
  if (!_isExplosion) Start(IEDeath(false));
}

void BossParameterST5Boss1st::ExplosionOnly() {
  if (!_isExplosion) Start(IEDeath(true));
}

// A quiet death skips the payment and the camera shake and uses its own effect id; the waits, the
// object switch and the retirement are the same for both.
rt::Routine BossParameterST5Boss1st::IEDeath(bool isQuiet) {
  if (isExplosionStopBossSE) BossDestruction::StopBossSounds();
  _isExplosion = true;
  // The parts are given their full Explosion even when the boss dies quietly, not their
  // ExplosionOnly.
  DestroyPartsTogether(&BossSubWeapon::Explosion);
  if (isExplosionSkipStage) RefreshField();
  PlayMeshEffectDefault();
  if (!isQuiet) PayIfShotDown();
  AnimatorMovePause();
  transEffExplosionParent.PlayEffect(isQuiet ? explosionOnlyEffectID : explosionEffId, shiftWidth, upHeight,
                                     true);
  Invincible(FOREVER, false);
  if (!isQuiet && isCameraShakeInExplosion) BossDestruction::ShakeCamera();
  co_await rt::Seconds(delayAnimDead);

  const DeadMotion motion(ModelMotion, !isQuiet);
  // isSkipDeadWait drops only this wait. The motion object is still made, and both delays still
  // apply.
  if (!isSkipDeadWait) co_await motion.WaitForEnd();
  if (isDisableDeadEnd) DisableAnimators();
  if (ModelTurret) ModelTurret->AnimatorDisable();
  BossDestruction::SwitchObjects(switchObject1, switchObject2);
  co_await rt::Seconds(delayNextScene);
  co_await SwapInWreck();
  Retire(isExplosionSkipStage);
}

void BossParameterST5Boss1st::VerifyEvent(const BossChecks::Event& event) const {
  BossParameterBase::VerifyEvent(event);
  const bool isBothArms = event.operation == "ST5ArmsAnim" || event.operation == "STArmsAnimR";
  // The prefix also matches the reverse operation: "ST5LegAnim" covers "ST5LegAnimR" but not
  // "ST5LegPause". The operations for both arms start with neither arm's prefix, so isAlsoMeant
  // lets them through to both arm checks.
  const auto verify = [&](std::string_view family, rt::Ref<rt::Animator> limb, bool isAlsoMeant) {
    if (!isAlsoMeant && !event.operation.starts_with(family)) return;
    if (Require(bool(limb), fmt::format("the animator for {}", event.operation)))
      BossChecks::RequireState(*this, limb, event.argument);
  };
  verify("ST5LegAnim", legAnimator, false);
  verify("ST5BodyAnim", BodyAnimator, false);
  verify("ST5LeftArmAnim", leftArm, isBothArms);
  verify("ST5RightArmAnim", rightArm, isBothArms);
}
