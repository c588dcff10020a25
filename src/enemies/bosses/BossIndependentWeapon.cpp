/*
 * Runs a boss's detached weapon from its entry to its removal. Animation events call the Iw
 * operations, which play states on two animators, step through the patterns, invoke event lists
 * and start shots. A life ends by destruction, through Explosion and IEDeath, or by leaving the
 * screen, and both ways meet in Vanish, which sends the message and switches the object off. The
 * flag _isExplosion closes most of the operations once the end has begun, and OnActivate clears it
 * for the next life.
 */
#include "enemies/bosses/BossIndependentWeapon.h"

#include "core/data/ScriptableObject_BossTurretAction.h"
#include "core/data/Scriptableobject_Shot.h"
#include "enemies/Indexes.h"
#include "enemies/bosses/BossAnimator.h"
#include "enemies/bosses/BossChecks.h"
#include "enemies/bosses/BossParameterBase.h"
#include "enemies/turrets/BossTurret.h"
#include "runtime/animation/Animator.h"
#include "runtime/host/Strings.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/StageManager.h"

namespace {

/// A random time between the smallest and the largest number of the text; none when it does not read.
std::optional<float> DrawDelay(std::string_view text) {
  std::vector<float> times;
  for (const std::string_view piece : rt::Split(text, ',')) {
    const auto time = rt::ParseFloat(piece);
    // One unreadable piece voids the whole text, so "0.5,x" gives no delay at all rather than 0.5.
    if (!time) return {};
    times.push_back(*time);
  }
  const auto [least, most] = std::minmax_element(times.begin(), times.end());
  // The order of the numbers does not matter, and numbers between the extremes have no effect:
  // "2,0.5,1" draws from 0.5 to 2. A single number gives itself.
  return rt::Random::Float(*least, *most);
}

float StateSeconds(rt::Ref<BossAnimator> animator) {
  // A missing animator counts as 0, so the larger of two lengths is that of the one present.
  return animator ? animator->getAnimatorStateInfo().length : 0;
}

}  // namespace

void BossIndependentWeapon::Describe(rt::Type<BossIndependentWeapon>& type) {
  type.Extends<ObjectCharacter>();
  RT_FIELDS(type, animatorSeque, animatorModel, shotData, turretAction, turretList, patternList, onExplosion,
            onAnimatorFunc, dropItems, transItemDropParent, upHeight, isDeleteDelayWithDeadMotion,
            transEffExplosionBase, withEffExplosionRotation, deleteToScreenOut, deleteScreenBorder,
            screenOutAnimName, explosionRefresh);
  RT_OPERATIONS(type, IwAnimatorStart, IwAnimatorCall, IwAnimatorCall_Seque, IwAnimatorCall_Model,
                IwAnimatorCall_Model_Reverse, IwAnimatorCall_Pattern, IwAnimatorCall_Pattern_Ex,
                IwAnimatorFunc, IwAnimatorShot, CallExplosionEffect, CallExplosionMessage);
}
RT_REGISTER(BossIndependentWeapon);

void BossIndependentWeapon::OnCreate() {
  ObjectCharacter::OnCreate();
  // The anchor is made once per object and destroyed in OnRemove, so it outlasts the single lives
  // that OnActivate begins.
  transEffExplosionParent.Create(*this);
}

void BossIndependentWeapon::OnRemove() {
  ObjectCharacter::OnRemove();
  transEffExplosionParent.Destroy();
}

void BossIndependentWeapon::OnActivate() {
  ObjectCharacter::OnActivate();
  // Ends the lasting invincibility that Explosion set in an earlier life.
  Invincible(0, false);
  _isExplosion = false;
  patternId = 0;
  isVisible = false;
  hasLeftView = false;
  PlayMeshEffectDefault();
}

void BossIndependentWeapon::OnFrame() {
  // Until a first state has been played the weapon may wait beyond the border, where it is often
  // placed before its entry, without being removed.
  if (!isActiveAnim || !deleteToScreenOut || !CameraRect::Instance) return;
  if (CameraRect::Instance->JudgeInScreen(transform().position(), deleteScreenBorder)) return;
  // With an exit state named, removal waits until the weapon has been seen and then lost from
  // view. Without one, crossing the border is enough.
  if (screenOutAnimName.empty() || hasLeftView) {
    Vanish();
  } else {
    IwAnimatorCall(screenOutAnimName);
  }
}

void BossIndependentWeapon::OnInvisible() {
  // Only a weapon that was visible in this life can leave the view, so a report of being invisible
  // before its first appearance does not count.
  if (std::exchange(isVisible, false)) hasLeftView = true;
}

void BossIndependentWeapon::IwAnimatorStart() {
  // Activation must come first: isInPlay asks for an active object, and "entry" would be dropped
  // without it.
  object().active(true);
  IwAnimatorCall("entry");
}

void BossIndependentWeapon::IwAnimatorCall(const std::string& animName) {
  IwAnimatorCall_Seque(animName);
  // The model follows only when there is a sequence animator. IwAnimatorCall_Model can still drive
  // it alone.
  if (animatorSeque) IwAnimatorCall_Model(animName);
}

void BossIndependentWeapon::IwAnimatorCall_Seque(const std::string& animName) {
  if (!isInPlay() || !Require(bool(animatorSeque), "animatorSeque")) return;
  animatorSeque->AnimatorAnim(0, animName);
  isActiveAnim = true;
}

void BossIndependentWeapon::IwAnimatorCall_Model(const std::string& animName) {
  if (!isInPlay()) return;
  if (animatorModel) animatorModel->AnimatorAnim(0, animName);
  // Set even without a model animator, so this call also opens the screen check in OnFrame.
  isActiveAnim = true;
}

void BossIndependentWeapon::IwAnimatorCall_Model_Reverse(const std::string& animName) {
  if (animatorModel) animatorModel->ReversePlay(0, animName);
}

void BossIndependentWeapon::IwAnimatorCall_Pattern(const std::string& delayTimeSplit) {
  if (_isExplosion) return;
  // Empty text means no delay. It is caught here because DrawDelay needs at least one number to
  // compare.
  const auto delay = delayTimeSplit.empty() ? 0.0F : DrawDelay(delayTimeSplit);
  // Unreadable text is reported and then treated like a delay of 0, so the pattern still plays and
  // the weapon does not stall.
  if (Require(delay.has_value(), delayTimeSplit, "no list of seconds") && *delay > 0) {
    CallLater("IwAnimatorCall_Pattern_Ex", *delay);
  } else {
    IwAnimatorCall_Pattern_Ex();
  }
}

bool BossIndependentWeapon::RequirePattern(int id) const {
  // The index test must stay on the left, as the second test reads that entry.
  return RequireIndex(*this, "patternList", patternList, id) &&
         Require(!patternList[id].someField.empty(), "a list of patternList", "empty");
}

void BossIndependentWeapon::IwAnimatorCall_Pattern_Ex() {
  // Tested again because the weapon may have been destroyed while the delay ran.
  if (_isExplosion || !RequirePattern(patternId)) return;
  IwAnimatorCall(patternList[patternId].Pick());
  // The step comes after the pick and wraps at the end: three patterns play as 0, 1, 2, 0.
  if (!HasIndex(patternList, ++patternId)) patternId = 0;
}

void BossIndependentWeapon::IwAnimatorFunc(int id) {
  if (RequireIndex(*this, "onAnimatorFunc", onAnimatorFunc, id)) onAnimatorFunc[id].Invoke(*this);
}

void BossIndependentWeapon::IwAnimatorShot(int id) {
  if (parentBoss) {
    // Copied from the boss at each call, so a change there reaches the weapon's next shot without
    // further wiring. A weapon with no parent keeps its own values.
    bulletArea = parentBoss->bulletArea;
    lookObj = parentBoss->lookObj;
  }
  Start(PlayActionList(id));
}

void BossIndependentWeapon::CallExplosionEffect(int _explosionEffId) {
  // The anchor has to be moved before the effect starts, since it still stands where it was last
  // used.
  transEffExplosionParent.MoveTo(transEffExplosionBase ? *transEffExplosionBase : transform());
  transEffExplosionParent.PlayEffect(_explosionEffId, nullptr, upHeight, withEffExplosionRotation);
}

void BossIndependentWeapon::Explosion() {
  if (_isExplosion) return;
  // Takes effect before the routine starts, so that hits during the death do not count.
  Invincible(FOREVER, false);
  Start(IEDeath());
}

rt::Routine BossIndependentWeapon::IEDeath() {
  BossDestruction::PayPresentPlayers(explosionAddScore);
  BossDestruction::ScatterItems(*this, dropItems, transItemDropParent);
  Guard([this] {
    CallExplosionEffect(explosionEffId);
    // "dead" must be requested before _isExplosion is set below, because isInPlay turns false with
    // that flag and the animators would ignore the call.
    IwAnimatorCall("dead");
    for (const auto animator : {animatorSeque, animatorModel}) {
      if (animator && animator->GetAnimator()) animator->GetAnimator()->Evaluate();
    }
  });
  _isExplosion = true;
  if (explosionRefresh) StageManager::ClearBullet(false, false);

  if (isDeleteDelayWithDeadMotion) {
    co_await BossDestruction::LetPoseSettle();
    // Lengths are read after the pose has settled, so that they belong to "dead" and not to the
    // state before it. The longer one decides: 2 and 3 seconds give a wait of 3.
    co_await rt::Seconds(std::max(StateSeconds(animatorSeque), StateSeconds(animatorModel)));
  } else {
    co_await rt::Seconds(explosionDereteDelay);
  }
  Vanish();
}

void BossIndependentWeapon::Vanish() {
  // Also needed when the weapon merely leaves the screen: it shuts out Explosion, so that neither
  // score nor items are given for it.
  _isExplosion = true;
  // The message goes out while the object is still active, before its listeners could find it
  // switched off.
  CallExplosionMessage();
  object().active(false);
}

void BossIndependentWeapon::VerifyState(std::string_view state) const {
  for (const auto animator : {animatorSeque, animatorModel}) BossChecks::RequireState(*this, animator, state);
}

void BossIndependentWeapon::Verify() {
  ObjectCharacter::Verify();
  Require(bool(animatorSeque), "animatorSeque");
  VerifyState("entry");
  VerifyState("dead");
  if (!screenOutAnimName.empty()) VerifyState(screenOutAnimName);
  for (int id = 0; id < std::ssize(patternList); ++id) {
    // Checks each pattern up front, since a bad one would otherwise show only when its turn came.
    RequirePattern(id);
    for (const std::string& state : patternList[id].someField) VerifyState(state);
  }
  VerifyActions(shotData.get());
  for (const BossChecks::Event& event : BossChecks::EventsFor(*this)) {
    const std::string_view name = event.operation;
    if (name == "IwAnimatorShot") RequireActionList(event.number());
    if (name == "IwAnimatorFunc") RequireIndex(*this, "onAnimatorFunc", onAnimatorFunc, event.number());
    if (name == "IwAnimatorCall") VerifyState(event.argument);
    if (name == "IwAnimatorCall_Seque") BossChecks::RequireState(*this, animatorSeque, event.argument);
    // The prefix covers the reverse call too, while the exact comparisons above keep the plain,
    // sequence and model calls apart.
    if (name.starts_with("IwAnimatorCall_Model"))
      BossChecks::RequireState(*this, animatorModel, event.argument);
    // Index 0 is enough, as the loop above has checked the entries. This catches a clip that asks
    // for a pattern when the list is empty.
    if (name.starts_with("IwAnimatorCall_Pattern")) RequirePattern(0);
  }
}
