/*
 * Runs the fight and both deaths of a boss whose life is a row of bars. Hits and
 * AnimatorCallSkipHP empty the bar at lifeListIndex; breaking one that is not the last raises
 * _isTransformer, which OnFrame turns into one transformation per entry. Clip events drive the
 * attacks: CallNewAnimation plays a picked state and counts it, and AnimatorCallEnd starts the
 * next or, once animationCnt is reached, the self-destruction. _isExplosion marks that a death has
 * begun and turns away further attacks. Both deaths go through BlowUp, WaitForDeadTime, ClearStage
 * and LeaveWreck in that order.
 */
#include "enemies/bosses/BossParameter2nd.h"

#include <numeric>

#include "enemies/Indexes.h"
#include "enemies/bosses/BossAnimator.h"
#include "enemies/bosses/BossChecks.h"
#include "enemies/bosses/BossExplosionAttack.h"
#include "enemies/bosses/BossSubWeapon.h"
#include "enemies/bosses/EventTexts.h"
#include "runtime/animation/Animator.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/timeline/StageManager.h"

void BossParameter2nd::Describe(rt::Type<BossParameter2nd>& type) {
  type.Extends<BossParameterBase>();
  RT_FIELDS(type, lifeList, isSalfRandom, animationCnt, animationIDList, downAnimationName, downMaxPos,
            lastAttackAnimationName, mainAnimator, isReplayJustbeforeDead, delayAnimDead, delayClear,
            isCameraShakeInExplosion, explosionEffParent, upHeight, shiftWidth, isRefreshInTransformer,
            isCameraShakeInTransformer, isDisableObjectDeadEnd, transformerEffectId, dropItems, downAddScore,
            transItemDropParent, isExplosionStopBossSE);
  // VerifyEvent compares some of these operation names as strings, so a rename has to be made
  // there too.
  RT_OPERATIONS(type, AnimatorCallStart, CallNewAnimation, AnimatorCallEnd, CallNewAnimationDown,
                AnimatorCheckSubWeaponAlive, AnimatorCallSetAnimationIdList, AnimatorCallMoveStart,
                AnimatorCallMoveStop, AnimatorCallMaxMove, AnimatorCallSkipHP);
}
RT_REGISTER(BossParameter2nd);

void BossParameter2nd::OnCreate() {
  ObjectCharacter::OnCreate();
  EnableColliders(false);
  if (!bossExAtk) bossExAtk = object().Get<BossExplosionAttack>();
}

void BossParameter2nd::Call_Entry() {
  if (lifeList.empty()) return;
  // A bar of 0 becomes 1, so it still takes a hit to break: {0, 200} gives a life of 201. An empty
  // list returns above and keeps the life it had.
  std::replace(lifeList.begin(), lifeList.end(), 0.0F, 1.0F);
  life = lifeMax = SumOfBars();
  lifeListIndex = 0;
}

void BossParameter2nd::Call_Start() {
  WakeParts();
  if (!isSalfRandom || !mainAnimator) return;
  // While enabled, this animator could overwrite the position that MoveFreely writes to its
  // object.
  mainAnimator->enabled(false);
  if (stage()) stage()->timeSeek_C.Start();
}

void BossParameter2nd::OnFrame() {
  // The count must be exceeded, not just reached, so turret aiming and the free move go on during
  // the last counted attack.
  if (_isExplosion || inPlayAnimation > animationCnt) return;
  if (_isEndEntry && isAnimationTransFormer != Transformation::UnderWay)
    AimTurrets(true, isAnimationTransFormer == Transformation::Done);
  if (!isSalfRandom) return;
  MoveFreely();
  // _isTransformer stays true once a bar has broken; the test for None keeps later bars from
  // starting the transformation again.
  if (_isTransformer && isAnimationTransFormer == Transformation::None) Transform();
}

// The life bars

float BossParameter2nd::SumOfBars() const { return std::accumulate(lifeList.begin(), lifeList.end(), 0.0F); }

void BossParameter2nd::HitShot(float power, ObjectShot::Parent shooter) {
  if (isInvincible()) return;
  // Without a list of bars, or with all of them broken, the hit is handled as for a plain
  // ObjectCharacter.
  if (!hasBarLeft()) return ObjectCharacter::HitShot(power, shooter);
  float& bar = lifeList[lifeListIndex];
  // Damage beyond the current bar is lost: with bars {30, 100}, a hit of 50 leaves {0, 100} and a
  // life of 100.
  bar = std::max(bar - power, 0.0F);
  life = SumOfBars();
  if (bar > 0) {
    PlayHitEffects();
  } else if (BreakBar()) {
    Explosion();
  }
}

void BossParameter2nd::AnimatorCallSkipHP() {
  if (!hasBarLeft()) return;
  if (float& bar = lifeList[lifeListIndex]; bar > 0) life -= std::exchange(bar, 0.0F);
  // Skipping the last bar also counts as a shot-down in BreakBar, but leads to the
  // self-destruction instead of IEDeath.
  if (BreakBar() && !_isExplosion) Start(IESelfDestruction());
}

/// Goes on to the next bar, and answers whether this was the last.
bool BossParameter2nd::BreakBar() {
  ++lifeListIndex;
  if (hasBarLeft()) {
    _isTransformer = true;
    return false;
  }
  PlayerInfo::Count(false, &shooting::SCORE::shotDown);
  return true;
}

void BossParameter2nd::Transform() {
  StopActionList();
  // Until CallNewAnimationDown sets Done, CallNewAnimation refuses to play and OnFrame leaves the
  // turrets unaimed. Something, normally the down clip, has to raise that event for the fight to
  // go on.
  isAnimationTransFormer = Transformation::UnderWay;
  StopTurrets();
  for (const auto animator : {ModelMotion, ModelMove}) {
    if (animator && !downAnimationName.empty()) animator->AnimatorAnim(0, downAnimationName);
  }
  BossDestruction::ScatterItems(*this, dropItems, transItemDropParent);
  BossDestruction::PayPresentPlayers(downAddScore);
  PlayEffect(transformerEffectId != 0 ? transformerEffectId : explosionEffId);
  if (isRefreshInTransformer) RefreshField(false);
  if (isCameraShakeInTransformer) BossDestruction::ShakeCamera();
}

// The attacks

bool BossParameter2nd::RequireAttacks(int list) const {
  // The index is tested first because the second test already reads that list; an empty list would
  // leave Pick nothing to choose from.
  return RequireIndex(*this, "animationIDList", animationIDList, list) &&
         Require(!animationIDList[list].someField.empty(), "a list of animationIDList", "empty");
}

void BossParameter2nd::CallNewAnimation() {
  if (_isExplosion || isAnimationTransFormer == Transformation::UnderWay) return;
  if (!RequireAttacks(selectAnimationIDList)) return;
  const std::string& attack = animationIDList[selectAnimationIDList].Pick();
  // Counted only after the checks, so a refused call uses up no attack.
  ++inPlayAnimation;
  if (ModelMove) ModelMove->AnimatorAnim(0, attack);
}

void BossParameter2nd::SelectNextList() {
  // Wraps round at the end: with three lists the order is 0, 1, 2, 0.
  if (!HasIndex(animationIDList, ++selectAnimationIDList)) selectAnimationIDList = 0;
}

void BossParameter2nd::AnimatorCallEnd(bool isUpdateState) {
  if (_isExplosion) return;
  if (isUpdateState) SelectNextList();
  // With an animationCnt of 10, the end of the ninth attack starts the tenth, and the end of the
  // tenth finds 10 < 10 false and goes on to the self-destruction.
  if (inPlayAnimation < animationCnt) {
    CallNewAnimation();
  } else if (lastAttackAnimationName.empty()) {
    Start(IESelfDestruction());
  }
}

void BossParameter2nd::CallNewAnimationDown(bool isUpdateState) {
  if (isUpdateState) SelectNextList();
  // Must come before the call below, which plays nothing while the transformation is under way.
  if (_isTransformer && isAnimationTransFormer == Transformation::UnderWay)
    isAnimationTransFormer = Transformation::Done;
  CallNewAnimation();
}

void BossParameter2nd::AnimatorCheckSubWeaponAlive(bool isUpdateState) {
  if (!subWeaponS.empty() && !isAnyPartActive()) AnimatorCallEnd(isUpdateState);
}

void BossParameter2nd::AnimatorCallSetAnimationIdList(int value) {
  // A value of 3 selects list 3 and leaves seven of ten attacks. A value that fails the check
  // changes neither number.
  if (RequireAttacks(value)) selectAnimationIDList = inPlayAnimation = value;
}

// The free move

void BossParameter2nd::AnimatorCallMoveStart(const std::string& posstr) {
  if (_isExplosion || !Require(bool(mainAnimator), "mainAnimator")) return;
  const auto pieces = rt::Split(posstr, ',');
  rt::Vec3 speed;
  // The piece after the last comma is never read: "0,-5," gives (0, -5, 0), while "0,-5" gives (0,
  // 0, 0).
  for (int axis = 0; axis < 3 && axis + 1 < std::ssize(pieces); ++axis) {
    const auto value = rt::ParseInt(pieces[axis]);
    // The speed is built in a local, so a piece that is no whole number leaves the current move
    // untouched.
    if (!value) return;
    speed[axis] = static_cast<float>(*value);
  }
  movePos = speed;
  isNoneAnimatorMove = true;
}

void BossParameter2nd::AnimatorCallMoveStop() {
  if (!_isExplosion) StopFreeMove();
}

void BossParameter2nd::AnimatorCallMaxMove(const std::string& pos) {
  if (!_isExplosion && isRelative) downMaxPos = ParseVector(pos).value_or(downMaxPos);
}

void BossParameter2nd::StopFreeMove() {
  isNoneAnimatorMove = false;
  // The limits go too, so a later move is unbounded until AnimatorCallMaxMove sets them again.
  movePos = downMaxPos = rt::ZERO;
}

void BossParameter2nd::MoveFreely() {
  if (downMaxPos != rt::ZERO) {
    rt::Vec3 place = transform().localPosition();
    for (int axis = 0; axis < 3; ++axis) {
      const float limit = downMaxPos[axis];
      // A limit is reached from the side away from zero. With 4 on y, a boss sinking from 10 to
      // 3.9 is put back at 4. One axis at its limit ends the move on all three.
      if ((limit > 0 && place[axis] < limit) || (limit < 0 && place[axis] > limit)) {
        place[axis] = limit;
        isNoneAnimatorMove = false;
      }
    }
    transform().localPosition(place);
  }
  if (isNoneAnimatorMove && mainAnimator) {
    rt::Transform& moved = mainAnimator->transform();
    moved.localPosition(moved.localPosition() + movePos * rt::Time::delta());
  }
}

// The two deaths

void BossParameter2nd::Explosion() {
  // A second call, or one during the self-destruction, must not start another death.
  if (_isExplosion) return;
  StopFreeMove();
  StopActionList();
  Start(IEDeath());
}

rt::Routine BossParameter2nd::IEDeath() {
  if (isExplosionStopBossSE) BossDestruction::StopBossSounds();
  _isExplosion = true;
  // Parts destroyed here drop nothing, unlike those in IESelfDestruction.
  DestroyPartsTogether(&BossSubWeapon::Explosion);
  StopWeapons();
  RefreshField();
  BlowUp();
  co_await WaitForDeadTime();

  // Cleared before the motion starts, so that ClearStage waits for a signal from this motion and
  // not an earlier one.
  isDeadFuncrionEnd = false;
  const DeadMotion motion(ModelMotion, true);
  if (ModelMove) ModelMove->AnimatorAnim(0, "dead", true, true);
  // The clear is awaited before the end of the motion, so delayClear is not added to the motion's
  // length.
  co_await ClearStage();
  co_await motion.WaitForEnd();
  co_await LeaveWreck();
}

rt::Routine BossParameter2nd::IESelfDestruction() {
  // Set before the closing attack, so that clip events start no new attack and Explosion cannot
  // begin a second death while it plays.
  _isExplosion = true;
  StopActionList();
  StopFreeMove();
  if (bossExAtk) bossExAtk->Call(bulletArea);
  while (bossExAtk && bossExAtk->isPlay()) co_await rt::NextFrame();

  DestroyPartsTogether(&BossSubWeapon::Explosion, /*keepsDrops=*/true);
  StopWeapons();
  BlowUp();
  co_await WaitForDeadTime();

  isDeadFuncrionEnd = false;
  WakeAnimators();
  for (const auto animator : {ModelMotion, ModelMove}) {
    if (animator) animator->AnimatorAnim(0, "dead");
  }
  co_await BossDestruction::LetPoseSettle();
  co_await ClearStage();
  while (ModelMotion && ModelMotion->isAnimation()) co_await rt::NextFrame();
  co_await LeaveWreck();
}

void BossParameter2nd::PlayEffect(int id) const {
  rt::Transform& place = explosionEffParent ? *explosionEffParent : transform();
  BossDestruction::PlayEffect(id, place, shiftWidth, upHeight, true);
}

void BossParameter2nd::BlowUp() {
  PlayMeshEffectDefault();
  // A self-destruction with life left pays nothing; the test is on life, not on which death is
  // running.
  PayIfShotDown();
  PlayEffect(explosionEffId);
  Invincible(FOREVER, false);
  if (isCameraShakeInExplosion) BossDestruction::ShakeCamera();
}

rt::Routine BossParameter2nd::WaitForDeadTime() const {
  co_await rt::Seconds(delayAnimDead);
  if (!isReplayJustbeforeDead) co_return;
  ResumeAnimators();
  co_await rt::NextFrame();
}

rt::Routine BossParameter2nd::ClearStage() const {
  // With isFunctionWait on, the wait for the event comes first and delayClear is added to it.
  co_await WaitForDeadEvent();
  co_await rt::Seconds(delayClear);
  if (stage()) stage()->OnCallClear();
}

rt::Routine BossParameter2nd::LeaveWreck() const {
  // Each of the two steps lingers by itself, so a boss with a wreck and isDisableObjectDeadEnd set
  // takes both pauses, one after the other.
  co_await SwapInWreck();
  if (isDisableObjectDeadEnd) co_await HideModelAndLinger();
}

// The content check

void BossParameter2nd::Verify() {
  BossParameterBase::Verify();
  for (int list = 0; list < std::ssize(animationIDList); ++list) {
    RequireAttacks(list);
    for (const std::string& attack : animationIDList[list].someField)
      BossChecks::RequireState(*this, ModelMove, attack);
  }
  for (const auto animator : {ModelMotion, ModelMove}) {
    if (!downAnimationName.empty()) BossChecks::RequireState(*this, animator, downAnimationName);
    // Call_Start disables mainAnimator, so sharing it with ModelMotion or ModelMove would freeze
    // the attacks.
    Require(!animator || !mainAnimator || animator->GetAnimator() != mainAnimator, "mainAnimator",
            "one that plays the fight, which would stop it");
  }
}

void BossParameter2nd::VerifyEvent(const BossChecks::Event& event) const {
  BossParameterBase::VerifyEvent(event);
  // The first attack comes from list 0, since selectAnimationIDList starts there.
  if (event.operation == "AnimatorCallStart") RequireAttacks(0);
  if (event.operation == "AnimatorCallSetAnimationIdList") RequireAttacks(event.number());
  if (event.operation == "AnimatorCallMoveStart") Require(bool(mainAnimator), "mainAnimator");
}
