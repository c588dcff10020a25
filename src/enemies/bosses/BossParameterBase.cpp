/*
 * Carries a boss through entry, fight and departure, and supplies the steps from which derived
 * bosses build their deaths. CallEntry, CallStart and CallEnd set the colliders and model, play
 * "entry", "move" or "change" on the move and motion animators, and then call a hook for the
 * derived class. Parts can come back during the fight: OnExplotionSubWeapon sets a countdown that
 * IEReviveParts runs down each frame until _isExplosion is set. The destruction steps keep no
 * order of their own; the calling routine decides it.
 */
#include "enemies/bosses/BossParameterBase.h"

#include "core/data/ScriptableObject_BossTurretAction.h"
#include "core/data/Scriptableobject_Shot.h"
#include "enemies/Indexes.h"
#include "enemies/bosses/BossAnimationHelpers.h"
#include "enemies/bosses/BossAnimator.h"
#include "enemies/bosses/BossExplosionAttack.h"
#include "enemies/bosses/BossIndependentWeapon.h"
#include "enemies/bosses/BossSubWeapon.h"
#include "enemies/turrets/BossOptionUnitManager.h"
#include "enemies/turrets/BossTurret.h"
#include "runtime/physics/Collider.h"
#include "stage/timeline/StageManager.h"

namespace {

// Any countdown of 0 or less is idle; this value merely marks a part that has not been destroyed.
constexpr float IDLE = -1;
/// Seconds for which the stage shows what is left of a boss.
constexpr float LINGER = 1.5F;
/// A boss with this much life left was not shot down.
constexpr float LAST_LIFE = 0.1F;

}  // namespace

void BossParameterBase::Describe(rt::Type<BossParameterBase>& type) {
  type.Extends<ObjectCharacter>();
  RT_FIELDS(type, s_manager, ModelMotion, ModelMove, ModelTurret, turretAction, Transformer, subWeaponS,
            isSubWeaponAutoRevival, subWeaponAutoRevivalTime, subWeaponAutoRevivalAnim, indepWeapon,
            bossSubAnimations, opManager, isRelative, startPosition, startRotate, modelLayer, manager,
            lookLock, turretList, ColloderList, ExplosionHideObj, bossExAtk, shotData, isShotWait,
            isInitEnable, bulletArea, blasting, isSubTogetherExplosion, isFunctionWait, NoneStopExplosion);
  RT_OPERATIONS(type, CallEntry, CallStart, CallEnd, Skipframe, SetAnimationMoveSpeed, OnExplotionSubWeapon,
                AnimatorReset);
  RT_OPERATIONS(type, AnimatorCallStartEntry, AnimatorCallEndEntry, AnimatorCallEndEntryMBoss,
                AnimatorCallEndDead, AnimatorCallInvincibleON, AnimatorCallInvincibleOFF,
                AnimatorCallEffective, AnimatorCallFadeIN, AnimtorCallFadeOUT);
  RT_OPERATIONS(type, AnimatorPlay, AnimatorCallModelMotion, AnimatorCallModelReverseMotion,
                AnimatorCallTurretModel, AnimatorCallSubModelMotion, AnimatorCallSubModelReverseMotion,
                AnimatorCallChangeModelLayer, AnimatorModelMotionPause, AnimatorMovePause, AnimatorPause);
  RT_OPERATIONS(type, CallBullet, CallBullets, CallBulletBreakSubWeapon, AnimatorCallShot,
                AnimatorIsShotWaitOn, AnimatorIsShotWaitOff);
  RT_OPERATIONS(type, AnimatorCallSubWeapon, AnimatorCallSubWeaponReverse, AnimatorCallSubWeaponReturn,
                AnimatorCallSubWeaponShot, AnimatorCallSubWeaponShotToDelay);
  RT_OPERATIONS(type, AnimatorCallOptionCheck, AnimatorCallOptionPlay, AnimatorCallOptionLaser,
                AnimatorCallWaitMotionWithOptionLaser);
}
RT_REGISTER(BossParameterBase);

// Can be null when s_manager is not set and no stage is loaded, so callers test the result.
rt::Ref<StageManager> BossParameterBase::stage() const {
  return s_manager ? s_manager : StageManager::current();
}

void BossParameterBase::CallEntry() {
  object().active(true);
  // The boss cannot be touched through these colliders until CallStart enables them.
  EnableColliders(false);
  WakeAnimators();
  for (const auto animator : {ModelMotion, ModelMove, ModelTurret}) {
    if (animator) animator->Reset();
  }
  // Both form flags are cleared together, so that a boss entering again starts in its first form.
  isAnimationTransFormer = Transformation::None;
  _isTransformer = false;
  ShowModel(true);
  if (isRelative) {
    transform().localPosition(startPosition);
    transform().localAngles(startRotate);
  }
  RequestOnMoveAndMotion("entry");
  if (isSubWeaponAutoRevival) {
    // One countdown per part, under the same index as in subWeaponS. IEReviveParts relies on that,
    // so subWeaponS must not shrink after the entry.
    subWeaponAutoRevivalCooltime.assign(subWeaponS.size(), IDLE);
    for (int id = 0; id < std::ssize(subWeaponS); ++id) {
      if (subWeaponS[id]) subWeaponS[id]->SetParentBoss(this, id);
    }
    // A routine left from an earlier entry would run the same countdowns a second time each frame
    // and halve the waiting time.
    revival.Stop();
    revival = Start(IEReviveParts());
  }
  // The hook comes last, so a derived class can override what was set above.
  Call_Entry();
}

void BossParameterBase::CallStart() {
  EnableColliders(true);
  ShowModel(true);
  RequestOnMoveAndMotion("move");
  ForEachSet(indepWeapon, [this](BossIndependentWeapon& weapon) {
    // A weapon that already has a parent boss keeps it.
    if (!weapon.parentBoss) weapon.SetParentBoss(this);
    weapon.IwAnimatorStart();
  });
  Call_Start();
}

void BossParameterBase::CallEnd() {
  // Clears the dead flag of the animators before "change" is requested from them.
  AnimatorReset();
  EnableColliders(false);
  ShowModel(true);
  RequestOnMoveAndMotion("change");
  Call_End();
}

void BossParameterBase::Skipframe() {
  for (const auto animator : {ModelMotion, ModelMove, ModelTurret}) {
    if (animator && animator->isAnimation()) animator->SkipFrame();
  }
}

// ModelMotion is left out: a boss whose model alone is moving does not count as animating.
bool BossParameterBase::isAnimation() const {
  return (ModelMove && ModelMove->isAnimation()) || (ModelTurret && ModelTurret->isAnimation());
}

void BossParameterBase::SetAnimationMoveSpeed(float speed) {
  if (ModelMove) ModelMove->animationSpeed(speed);
}

void BossParameterBase::AnimatorReset() {
  for (const auto animator : {ModelMotion, ModelMove, ModelTurret}) {
    if (animator) animator->isDeadAnim(false);
  }
}

// Undoes DisableAnimators. Neither touches ModelTurret.
void BossParameterBase::WakeAnimators() const {
  for (const auto animator : {ModelMotion, ModelMove}) {
    if (animator && !animator->enabled()) animator->AnimatorEnable();
  }
}

void BossParameterBase::RequestOnMoveAndMotion(std::string_view state) const {
  for (const auto animator : {ModelMove, ModelMotion}) {
    if (animator) animator->AnimatorAnim(modelLayer, state);
  }
}

void BossParameterBase::EnableColliders(bool isEnabled) const {
  ForEachSet(ColloderList, [=](rt::Collider& collider) { collider.enabled(isEnabled); });
}

void BossParameterBase::OnExplotionSubWeapon(int id) {
  // The list is filled only when isSubWeaponAutoRevival is on, so without it the index test fails
  // and nothing is counted. A time of 0 leaves the part idle and never revives it.
  if (HasIndex(subWeaponAutoRevivalCooltime, id)) subWeaponAutoRevivalCooltime[id] = subWeaponAutoRevivalTime;
}

rt::Routine BossParameterBase::IEReviveParts() {
  while (!_isExplosion) {
    for (std::size_t id = 0; id < subWeaponAutoRevivalCooltime.size(); ++id) {
      float& countdown = subWeaponAutoRevivalCooltime[id];
      // Skips idle parts. A countdown of 10 falls by the frame time until it reaches 0 or less;
      // that frame revives the part, and from then on this test passes over it, so it revives once
      // per destruction.
      if (countdown <= 0) continue;
      countdown -= rt::Time::delta();
      if (countdown > 0 || !subWeaponS[id]) continue;
      subWeaponS[id]->Revive();
      if (!subWeaponAutoRevivalAnim.empty()) subWeaponS[id]->CallAnimator(subWeaponAutoRevivalAnim);
    }
    co_await rt::NextFrame();
  }
}

void BossParameterBase::DestroyPartsTogether(void (BossSubWeapon::*destroy)(), bool keepsDrops) const {
  // With the flag off, the parts are left as they are when the boss dies.
  if (!isSubTogetherExplosion) return;
  ForEachSet(subWeaponS, [&](BossSubWeapon& part) {
    // Has to precede the destruction, which could otherwise still release the part's item.
    if (!keepsDrops) part.enableItemDrop(false);
    (part.*destroy)();
  });
}

void BossParameterBase::StopWeapons() const {
  StopTurretsForGood();
  if (opManager) opManager->Stop();
}

void BossParameterBase::RefreshField(bool isShotSeared) { StageManager::ClearBullet(false, isShotSeared); }

// Compares with a small margin instead of 0, so a remainder left by float subtraction, such as
// 0.05, still counts as shot down.
bool BossParameterBase::isShotDown() const { return life < LAST_LIFE; }

void BossParameterBase::PayIfShotDown() const {
  if (isShotDown()) BossDestruction::PayPresentPlayers(explosionAddScore);
}

void BossParameterBase::ShowModel(bool isShown) const {
  // Only the first child is switched. The boss's own object stays active, and without children
  // nothing happens.
  if (transform().childCount() > 0) transform().Child(0)->object().active(isShown);
}

void BossParameterBase::DisableAnimators() const {
  for (const auto animator : {ModelMotion, ModelMove}) {
    if (animator) animator->AnimatorDisable();
  }
}

// Returns at once unless isFunctionWait is on. The caller has to clear isDeadFuncrionEnd before
// the death motion, or an old signal would end the wait early.
rt::Routine BossParameterBase::WaitForDeadEvent() const {
  while (isFunctionWait && !isDeadFuncrionEnd) co_await rt::NextFrame();
}

rt::Routine BossParameterBase::HideModelAndLinger() const {
  ShowModel(false);
  co_await rt::Seconds(LINGER);
}

rt::Routine BossParameterBase::SwapInWreck() const {
  // Without a wreck there is no pause either, and the model stays visible.
  if (!blasting) co_return;
  // Detached before the model is hidden, since a wreck below the model would vanish with it.
  // Keeping the world placement leaves it where the boss died.
  blasting->transform().SetParent(nullptr, rt::Keep::World);
  blasting->active(true);
  BossDestruction::SwitchObjects(ExplosionHideObj, {});
  co_await HideModelAndLinger();
}

// When the stage is to move on but none is found, Require fails and the boss stays active.
void BossParameterBase::Retire(bool movesStageOn) const {
  if (!movesStageOn) {
    object().active(false);
  } else if (Require(bool(stage()), "s_manager")) {
    stage()->SeekStage();
  }
}
