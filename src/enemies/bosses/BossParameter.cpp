/*
 * Carries a boss's life, shared with some of its parts, and the sequence that follows its
 * destruction. OnFrame gathers the damage of the parts and may call Explosion, while ExplosionOnly
 * ends the boss without score or item drops. Both go through BlowUp for the immediate effects and
 * then start IEDeath, which plays the motion, swaps objects and retires the boss. Animation events
 * can also move the boss in steps that OnFrame applies.
 */
#include "enemies/bosses/BossParameter.h"

#include "enemies/Indexes.h"
#include "enemies/bosses/BossAnimator.h"
#include "enemies/bosses/BossSubWeapon.h"
#include "enemies/bosses/EventTexts.h"
#include "stage/objects/ObjectItemDrop.h"

namespace {

// The method is a template argument, so each use yields a plain function that can be registered as
// an operation taking text.
template <void (BossParameter::*MOVE)(rt::Vec3)>
void MoveByText(BossParameter& boss, const std::string& text) {
  const auto pos = ParseVector(text);
  // Text that does not parse is reported and starts no move, and a move already running goes on.
  if (boss.Require(pos.has_value(), text, "not of the form x,y,z")) (boss.*MOVE)(*pos);
}

}  // namespace

void BossParameter::Describe(rt::Type<BossParameter>& type) {
  type.Extends<BossParameterBase>();
  RT_FIELDS(type, switchObject1, switchObject2, delayAnimDead, delayNextScene, isDisableDeadEnd,
            isSkipDeadWait, isDisableObjectDeadEnd, isDisableObjectDeadEndFast, isCameraShakeInExplosion,
            upHeight, shiftWidth, withEffExplosionRotation, isExplosionSkipStage, explosionOnlyEffectID,
            multObjectItem, isExplosionStopBossSE);
  RT_OPERATIONS(type, ExplosionOnly, AnimatorCallPause, AnimatorCallSwitchObject, MoveAnimationCall_StopMove,
                MoveAnimationCall_PauseMove, MoveAnimationCall_Shot, MoveAnimationCall_EndAnimation);
  type.Operation("MoveAnimationCall_PlayMove", &MoveByText<&BossParameter::MoveAnimationCall_PlayMove>);
  type.Operation("MoveAnimationCall_PlayPoint", &MoveByText<&BossParameter::MoveAnimationCall_PlayPoint>);
}
RT_REGISTER(BossParameter);

void BossParameter::OnCreate() {
  ObjectCharacter::OnCreate();
  _isEndEntry = false;
  _isExplosion = false;
  ForEachSet(subWeaponS, [this](const BossSubWeapon& part) {
    // Parts that share life enlarge the boss's total: 1000 of its own and two such parts of 300
    // give 1600. The sum must be complete before life is filled below.
    if (part.isMixLife) lifeMax += part.lifeMax;
  });
  life = lifeMax;
  EnableColliders(false);
  transEffExplosionParent.Create(*this);
}

void BossParameter::OnRemove() {
  ObjectCharacter::OnRemove();
  transEffExplosionParent.Destroy();
}

void BossParameter::OnFrame() {
  if (!_isEndEntry || life <= 0) return;
  ForEachSet(subWeaponS, [this](BossSubWeapon& part) {
    // Damage to a sharing part is taken from the boss here, once a frame, so it reaches the boss's
    // life only after the entry has ended.
    if (part.isMixLife) life -= part.minusLift();
  });
  // Follows the subtraction so that a boss brought down through its parts explodes in this frame.
  // The early return above would skip it in the next.
  if (!subWeaponS.empty() && isShotDown()) Explosion();
  // This only ever sets the flag, so life that rises again does not undo it here.
  if (life < static_cast<float>(Transformer)) _isTransformer = true;
  AimTurrets(!_isExplosion, false);
  // The position is a step for each frame, not a speed: 0.1 moves the boss 6 units in 60 frames.
  // The test of the time holds it still while the game is stopped.
  if (isMoveAnimationCallPlay && rt::Time::delta() > 0)
    transform().localPosition(transform().localPosition() + moveAnimationCallPos);
}

void BossParameter::Explosion() {
  if (_isExplosion) return;
  if (isExplosionStopBossSE) BossDestruction::StopBossSounds();
  BlowUp(&BossSubWeapon::Explosion, explosionEffId);
  DropItems();
  if (isCameraShakeInExplosion) BossDestruction::ShakeCamera();
  Start(IEDeath(true));
}

void BossParameter::ExplosionOnly() {
  if (_isExplosion) return;
  // Cleared before BlowUp, because PayIfShotDown runs inside it.
  explosionAddScore = 0;
  BlowUp(&BossSubWeapon::ExplosionOnly, explosionOnlyEffectID);
  Start(IEDeath(false));
}

void BossParameter::BlowUp(void (BossSubWeapon::*destroyPart)(), int effectId) {
  // Set before the parts are destroyed, so that a call back into Explosion or ExplosionOnly
  // returns at once. BlowUp has no such test itself and relies on its callers.
  _isExplosion = true;
  DestroyPartsTogether(destroyPart);
  StopWeapons();
  if (isExplosionSkipStage) RefreshField();
  PlayMeshEffectDefault();
  PayIfShotDown();
  AnimatorMovePause();
  transEffExplosionParent.MoveTo(transform());
  transEffExplosionParent.PlayEffect(effectId, shiftWidth, upHeight, withEffExplosionRotation);
  Invincible(FOREVER, false);
}

void BossParameter::DropItems() const {
  if (!enableItemDrop()) return;
  // The boss's own list drops at the boss, while the further lists below drop at their own places.
  if (const auto* own = object().As<ObjectItemDrop>()) own->ItemDrop(transform());
  ForEachSet(multObjectItem, [](const ObjectItemDrop& list) { list.ItemDrop(list.transform()); });
}

rt::Routine BossParameter::IEDeath(bool locksAnimators) {
  co_await rt::Seconds(delayAnimDead);
  co_await rt::NextFrame();
  // Cleared before the motion starts, so that a value set during "dead" is kept.
  isDeadFuncrionEnd = false;
  if (ModelMove) ModelMove->AnimatorAnim(0, "dead", true, locksAnimators);
  const DeadMotion motion(ModelMotion, locksAnimators);
  if (!isSkipDeadWait) co_await motion.WaitForEnd();
  co_await WaitForDeadEvent();
  if (isDisableDeadEnd) {
    co_await BossDestruction::LetPoseSettle();
    DisableAnimators();
  }
  if (ModelTurret) ModelTurret->AnimatorDisable();
  AnimatorCallSwitchObject();

  // The model is hidden once, either here before the delay and the wreck or further down after
  // them. With both flags set, the early one wins.
  if (isDisableObjectDeadEndFast) co_await HideModelAndLinger();
  co_await rt::Seconds(delayNextScene);
  co_await SwapInWreck();
  if (isDisableObjectDeadEnd && !isDisableObjectDeadEndFast) co_await HideModelAndLinger();
  Retire(isExplosionSkipStage);
}

void BossParameter::AnimatorCallPause(float /*time*/) {
  AnimatorPause();
  if (ModelTurret) ModelTurret->Pause();
}

void BossParameter::AnimatorCallSwitchObject() {
  BossDestruction::SwitchObjects(switchObject1, switchObject2);
}

void BossParameter::MoveAnimationCall_PlayMove(rt::Vec3 pos) {
  StartMove(pos, MoveAnimationMoveType::Addtive);
}

void BossParameter::MoveAnimationCall_PlayPoint(rt::Vec3 pos) {
  StartMove(pos, MoveAnimationMoveType::Moveing);
}

void BossParameter::StartMove(rt::Vec3 pos, MoveAnimationMoveType moveType) {
  // A new call replaces the step of a move in progress; the two do not add up.
  moveAnimationCallPos = pos;
  mamt = moveType;
  isMoveAnimationCallPlay = true;
}

void BossParameter::MoveAnimationCall_StopMove() { isMoveAnimationCallPlay = false; }

void BossParameter::MoveAnimationCall_PauseMove(float /*PauseWait*/) {
  // Without a move in progress the animator is left running. StopMove differs in that it never
  // pauses the animator.
  if (!isMoveAnimationCallPlay) return;
  isMoveAnimationCallPlay = false;
  AnimatorMovePause();
}
