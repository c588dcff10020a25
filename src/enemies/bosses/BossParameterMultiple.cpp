/*
 * Runs a boss made of groups of parts, each group with its own timeline of animations and shots.
 * Call_Entry rearms the groups, and OnFrame then hands the elapsed time to each group's Update,
 * which sets off the entries that are due. A group explodes inside isAllBreakWeapon, whichever of
 * Update or checkBossClear asks first after its last part falls. Once no group stands, OnFrame
 * calls Explosion, which starts the routine IEDeath. Groups reach the boss's fields and checks
 * through a back reference that AdoptMiniBosses sets.
 */
#include "enemies/bosses/BossParameterMultiple.h"

#include "core/data/ScriptableObject_BossTurretAction.h"
#include "core/data/Scriptableobject_Shot.h"
#include "enemies/Indexes.h"
#include "enemies/bosses/BossAnimator.h"
#include "enemies/bosses/BossChecks.h"
#include "enemies/bosses/BossSubWeapon.h"
#include "runtime/animation/NodePath.h"
#include "runtime/host/Strings.h"
#include "stage/timeline/Shake.h"
#include "stage/timeline/SplineOffset.h"
#include "stage/timeline/SplineTrainFollow.h"

using MiniBoss = BossParameterMultiple::MiniBoss;

namespace {

/// The numbers up to the first piece that is none.
std::vector<int> ReadIds(std::string_view text) {
  std::vector<int> ids;
  for (const std::string_view piece : rt::Split(text, ',')) {
    const auto id = rt::ParseInt(piece);
    // Reading stops at the first bad piece instead of skipping it: "1,x,3" gives only 1, and a
    // text that starts with no number gives an empty list.
    if (!id) break;
    ids.push_back(*id);
  }
  return ids;
}

}  // namespace

void MiniBoss::AnimationList::Describe(rt::Type<AnimationList>& type) {
  RT_FIELDS(type, time, actionId, weaponID, animName, isReverse);
}

void MiniBoss::Describe(rt::Type<MiniBoss>& type) {
  RT_FIELDS(type, weaponList, parent, turretAction, shotData, lastExplosionEffPoint, shakeObject,
            switchObject1, switchObject2, listData, sortListData);
}

void MiniBoss::Init(rt::Ref<rt::Object> _bulletArea, rt::Ref<rt::Object> _lookObj) {
  bulletArea = _bulletArea;
  lookObj = _lookObj;
  for (AnimationList& entry : listData) entry.isCall = false;
  isExplosionEffect = false;
  isInit = true;
  isExplosion = false;
}

void MiniBoss::Update(double seek) {
  // This call also sets off the group's explosion the first time it finds all parts down. A fallen
  // group plays none of its remaining entries.
  if (isAllBreakWeapon()) return;
  for (AnimationList& entry : listData) {
    // The whole list is scanned, so entries may stand in any order. An entry at 2 seconds fires on
    // the first frame where more than 2 seconds have passed.
    if (entry.isCall || entry.time >= seek) continue;
    // Marked before the part is looked up, so an entry with a bad weaponID is tried once and not
    // on every frame.
    entry.isCall = true;
    const auto weapon = RequireWeapon(entry.weaponID);
    if (!weapon) continue;
    const auto play = entry.isReverse ? &BossSubWeapon::CallAnimatorReverse : &BossSubWeapon::CallAnimator;
    if (!entry.animName.empty()) std::invoke(play, *weapon, entry.animName);
    Shot(entry.weaponID, entry.actionId);
  }
}

bool MiniBoss::isAllBreakWeapon() {
  // Unset parts do not count as standing, so a group whose references are all unset is down at the
  // first check.
  if (BossSubWeapon::isAnyStanding(weaponList)) return false;
  if (!isExplosion) Explosion();
  return true;
}

void MiniBoss::Explosion() {
  ForEachSet(shakeObject, &ObjectShake::PlayShake);
  BossDestruction::SwitchObjects(switchObject1, switchObject2);
  isExplosion = true;
  if (parent) {
    const auto stop = [](rt::Component& travel) { travel.enabled(false); };
    parent->ForEach<rt::NodePath>(stop);
    parent->ForEachInChildren<SplineOffset>(stop);
    parent->ForEachInChildren<SplineTrainFollow>(stop);
  }
  isExplosionEffect = true;
}

void MiniBoss::Shot(int actionId) const {
  for (int weaponId = 0; weaponId < std::ssize(weaponList); ++weaponId) Shot(weaponId, actionId);
}

void MiniBoss::Shot(int weaponId, int actionId) const {
  // The craft that was the target at the entry is gone after a continue.
  const auto target = lookObj ? lookObj : boss->lookObj;
  if (const auto weapon = RequireWeapon(weaponId)) weapon->CallShot(actionId, shotData, bulletArea, target);
}

rt::Ref<BossSubWeapon> MiniBoss::RequireWeapon(int weaponId) const {
  return RequireEntry(*boss, "weaponList", weaponList, weaponId);
}

// Checks each timeline entry against the part it names, under the same conditions as Update: an
// empty animName needs no state, and a negative actionId needs no action list.
void MiniBoss::Verify() const {
  boss->Require(!weaponList.empty(), "weaponList");
  ForEachSet(weaponList, &BossSubWeapon::VerifyActions, shotData.get());
  for (const AnimationList& entry : listData) {
    const auto weapon = RequireWeapon(entry.weaponID);
    if (!weapon) continue;
    if (entry.actionId >= 0) weapon->RequireActionList(entry.actionId);
    if (!entry.animName.empty()) weapon->VerifyState(entry.animName);
  }
}

void BossParameterMultiple::Describe(rt::Type<BossParameterMultiple>& type) {
  type.Extends<BossParameterBase>();
  RT_FIELDS(type, bossList, isCameraShakeInExplosion, isSeekFrieze, isExplosionStopBossSE);
  RT_OPERATIONS(type, AnimatorCallShotAllBoss, AnimatorCallShotAllBossStr);
}
RT_REGISTER(BossParameterMultiple);

void BossParameterMultiple::OnCreate() {
  ObjectCharacter::OnCreate();
  isNotHoming(true);
  AdoptMiniBosses();
}

// Init leaves `boss` alone, yet Shot, RequireWeapon and the group's Verify dereference it, so this
// must run before any of them.
void BossParameterMultiple::AdoptMiniBosses() {
  for (MiniBoss& mini : bossList) mini.boss = this;
}

// A further entry replays everything: Init clears each entry's isCall and the group's explosion
// flag, and the start time is taken anew.
void BossParameterMultiple::Call_Entry() {
  for (MiniBoss& mini : bossList) mini.Init(bulletArea, lookObj);
  isCallEntry = true;
  if (!isSeekFrieze) seek = rt::Time::now();
}

void BossParameterMultiple::OnFrame() {
  if (checkBossClear()) return Explosion();
  // 0 means "not started", so an entry made while the clock read 0 gets its start time here, on a
  // later frame.
  if (seek == 0 && !isSeekFrieze && isCallEntry) seek = rt::Time::now();
  if (seek <= 0) return;
  for (MiniBoss& mini : bossList) mini.Update(rt::Time::now() - seek);
}

bool BossParameterMultiple::checkBossClear() {
  for (MiniBoss& mini : bossList) {
    if (mini.isAllBreakWeapon()) continue;
    // Remembers the point of the first group still standing, which is where the final effect
    // plays. With two groups, the point is the first one's until that group falls, then the second
    // one's. It keeps its last value when none stands.
    transLastExplosionEffPoint = mini.lastExplosionEffPoint;
    return false;
  }
  return true;
}

void BossParameterMultiple::Explosion() {
  // OnFrame calls this on every frame once the boss is clear, so the flag keeps the death from
  // starting twice.
  if (!_isExplosion && checkBossClear()) Start(IEDeath());
}

rt::Routine BossParameterMultiple::IEDeath() {
  using namespace BossDestruction;
  if (isExplosionStopBossSE) StopBossSounds();
  _isExplosion = true;
  RefreshField();
  PlayMeshEffectDefault();
  PayIfShotDown();
  if (isCameraShakeInExplosion) ShakeCamera();
  AnimatorMovePause();
  // The point is unset if no group was ever found standing or if that group has none; the effect
  // is then left out.
  if (transLastExplosionEffPoint)
    PlayEffect(explosionEffId, *transLastExplosionEffPoint, nullptr, DEFAULT_UP_HEIGHT, true);
  Invincible(FOREVER, false);
  co_await rt::Seconds(DEFAULT_DEAD_DELAY);

  const DeadMotion motion(ModelMotion, true);
  co_await motion.WaitForEnd();
  if (ModelTurret) ModelTurret->AnimatorDisable();
  co_await SwapInWreck();
  Retire(true);
}

void BossParameterMultiple::AnimatorCallShotAllBoss(int actionId) {
  for (const MiniBoss& mini : bossList) mini.Shot(actionId);
}

void BossParameterMultiple::AnimatorCallShotAllBossStr(const std::string& actionId) {
  const std::vector<int> ids = ReadIds(actionId);
  // For "1,3" each group starts list 1 on all its parts and then list 3, without waiting for list
  // 1 to end.
  for (const MiniBoss& mini : bossList) {
    for (const int id : ids) mini.Shot(id);
  }
}

void BossParameterMultiple::Verify() {
  BossParameterBase::Verify();
  AdoptMiniBosses();
  Require(!bossList.empty(), "bossList");
  for (const MiniBoss& mini : bossList) mini.Verify();
}

void BossParameterMultiple::VerifyEvent(const BossChecks::Event& event) const {
  BossParameterBase::VerifyEvent(event);
  // The prefix covers both operations, since a single number reads as a list of one. Each set part
  // of every group is asked for each id.
  if (!event.operation.starts_with("AnimatorCallShotAllBoss")) return;
  for (const int id : ReadIds(event.argument)) {
    for (const MiniBoss& mini : bossList) ForEachSet(mini.weaponList, &BossSubWeapon::RequireActionList, id);
  }
}
