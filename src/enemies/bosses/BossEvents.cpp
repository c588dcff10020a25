// The operations that a boss's clips call, and the content check of their arguments.

#include "core/framework/EffectManager.h"
#include "core/screens/ScreenManager.h"
#include "enemies/Indexes.h"
#include "enemies/bosses/BossAnimationHelpers.h"
#include "enemies/bosses/BossAnimator.h"
#include "enemies/bosses/BossChecks.h"
#include "enemies/bosses/BossParameterBase.h"
#include "enemies/bosses/BossSubWeapon.h"
#include "enemies/turrets/BossOptionUnitManager.h"
#include "enemies/turrets/BossTurret.h"
#include "runtime/host/Strings.h"

namespace {

// The action list is started and stopped under this one name, which is how StopActionList finds
// the running routine.
constexpr std::string_view ACTION_ROUTINE = "IECallBullet";
constexpr unsigned FIRES_IN_ANY_FORM = 0;
constexpr unsigned FIRES_IN_FIRST_FORM = 1;
constexpr unsigned FIRES_IN_SECOND_FORM = 2;

struct DirectShot {
  int turret = 0;
  int pattern = 0;
  int bullet = 0;
  int startWait = 0;
};

/// Adds the entries that name a turret to `shots`, up to the first that does not read, and answers whether
/// all did.
bool ReadDirectShots(std::string_view text, std::vector<DirectShot>& shots) {
  // The last piece of an entry is never read, so a value counts only when a colon follows it.
  // "2:1:3" gives turret 2 and pattern 1, but bullet 0.
  constexpr int NO_TURRET = -1;
  for (const std::string_view entry : rt::Split(text, ',')) {
    const auto pieces = rt::Split(entry, ':');
    // Only the first element becomes NO_TURRET; the other three start at 0, which is what a value
    // left out of the text means.
    std::array<int, 4> values{NO_TURRET};
    for (std::size_t i = 0; i < values.size() && i + 1 < pieces.size(); ++i) {
      const auto value = rt::ParseInt(pieces[i]);
      // The entries before this one stay in `shots`, and AnimatorCallShot fires them whatever the
      // answer is.
      if (!value) return false;
      values[i] = *value;
    }
    // An entry without any colon, such as an empty one, never sets a turret and adds no shot.
    if (values[0] != NO_TURRET) shots.push_back({values[0], values[1], values[2], values[3]});
  }
  return true;
}

struct StaggeredFire {
  int id;
  float delay;
};

// "3,0.5" gives id 3 and a delay of half a second. Pieces after the second are ignored; a missing
// or unreadable one gives no value.
std::optional<StaggeredFire> ReadStaggeredFire(std::string_view text) {
  const auto pieces = rt::Split(text, ',');
  if (pieces.size() < 2) return {};
  const auto id = rt::ParseInt(pieces[0]);
  const auto delay = rt::ParseFloat(pieces[1]);
  if (!id || !delay) return {};
  return StaggeredFire{*id, *delay};
}

}  // namespace

// The life cycle

void BossParameterBase::AnimatorCallStartEntry() {
  AnimatorReset();
  _isEndEntry = false;
  if (blasting) blasting->active(false);
}

void BossParameterBase::AnimatorCallEndEntry() {
  _isEndEntry = true;
  // The parts are woken only now, with the `lookObj` that the boss has at the end of its entry.
  WakeParts();
}

void BossParameterBase::AnimatorCallEndEntryMBoss() {
  AnimatorCallEndEntry();
  CallStart();
}

void BossParameterBase::AnimatorCallEndDead() { isDeadFuncrionEnd = true; }

void BossParameterBase::AnimatorCallInvincibleON() {
  // This has no end of its own: AnimatorCallInvincibleOFF has to follow, and it also brings back
  // the colliders that are switched off here.
  Invincible(FOREVER, false);
  EnableColliders(false);
}

void BossParameterBase::AnimatorCallInvincibleOFF() {
  Invincible(0, true);
  EnableColliders(true);
}

void BossParameterBase::AnimatorCallEffective(int effectID) {
  EffectManager::Call(effectID, transform(), false, ShotParent::Enemy);
}

void BossParameterBase::AnimatorCallFadeIN(int speed) {
  ScreenManager::CallFadeIn(static_cast<float>(speed), true);
}

void BossParameterBase::AnimtorCallFadeOUT(int speed) {
  ScreenManager::CallFadeOut(static_cast<float>(speed), true);
}

// The animators

void BossParameterBase::AnimatorPlay(const std::string& animName) {
  if (ModelMove) ModelMove->AnimatorAnim(modelLayer, animName);
}

void BossParameterBase::AnimatorCallModelMotion(const std::string& animationName) {
  if (ModelMotion) ModelMotion->AnimatorAnim(modelLayer, animationName);
}

void BossParameterBase::AnimatorCallModelReverseMotion(const std::string& animationName) {
  if (ModelMotion) ModelMotion->ReversePlay(modelLayer, animationName);
}

void BossParameterBase::AnimatorCallTurretModel(const std::string& animationName) {
  if (ModelTurret) ModelTurret->AnimatorAnim(modelLayer, animationName);
}

void BossParameterBase::AnimatorCallSubModelMotion(const std::string& animationName) {
  ForEachSet(SubAnimations(animationName), &BossAnimation::Play);
}

void BossParameterBase::AnimatorCallSubModelReverseMotion(const std::string& animationName) {
  ForEachSet(SubAnimations(animationName), &BossAnimation::ReversePlay);
}

// Stops at the first piece that is no number but keeps the entries before it. An index out of
// range or an unset entry logs an error and adds an empty reference, which ForEachSet skips, so
// "0,9" in a list of three still plays entry 0.
std::vector<rt::Ref<BossAnimation>> BossParameterBase::SubAnimations(std::string_view indexes) const {
  std::vector<rt::Ref<BossAnimation>> named;
  for (const std::string_view piece : rt::Split(indexes, ',')) {
    const auto index = rt::ParseInt(piece);
    if (!Require(index.has_value(), indexes, "no list of indexes")) break;
    named.push_back(RequireEntry(*this, "bossSubAnimations", bossSubAnimations, *index));
  }
  return named;
}

// Holds for every later request to ModelMove, ModelMotion and ModelTurret until it is changed
// again; a state that already plays is not touched.
void BossParameterBase::AnimatorCallChangeModelLayer(int _layer) { modelLayer = _layer; }

void BossParameterBase::AnimatorModelMotionPause() {
  if (ModelMotion) ModelMotion->Pause();
}

void BossParameterBase::AnimatorMovePause() {
  if (ModelMove) ModelMove->Pause();
}

void BossParameterBase::AnimatorPause() {
  AnimatorModelMotionPause();
  AnimatorMovePause();
}

void BossParameterBase::ResumeAnimators() const {
  for (const auto animator : {ModelMotion, ModelMove}) {
    if (animator) animator->RePlay();
  }
}

// The turrets

void BossParameterBase::CallBullet(int id) {
  // The checks come before anything is stopped, so a bad id leaves the running list alone.
  if (_isExplosion || !turretAction || !RequireActionList(id)) return;
  if (isShotWait) AnimatorPause();
  // This also ends the former IECallBullet before it can resume the animators. The routine started
  // next takes over that duty.
  StopActionList();
  Start(ACTION_ROUTINE, IECallBullet(id));
}

void BossParameterBase::CallBullets(const std::string& ids) {
  for (const std::string_view piece : rt::Split(ids, ',')) {
    if (const auto id = rt::ParseInt(piece)) CallBullet(*id);
  }
}

void BossParameterBase::CallBulletBreakSubWeapon(int id) {
  if (!BossSubWeapon::isAnyStanding(subWeaponS)) CallBullet(id);
}

void BossParameterBase::StopActionList() { StopRoutine(ACTION_ROUTINE); }

rt::Routine BossParameterBase::IECallBullet(int id) {
  co_await PlayActionList(id);
  // `isShotWait` is read when the list is called and again here, so it has to stay the same in
  // between for the pause and the resume to pair up.
  if (isShotWait) ResumeAnimators();
}

bool BossParameterBase::PassesFormFilter(unsigned shotSeek) const {
  // With `shotSeek` 2 this holds only while `_isTransformer` is set, and with 1 only while it is
  // not. Any value above 2 never passes.
  return shotSeek == FIRES_IN_ANY_FORM ||
         shotSeek == (_isTransformer ? FIRES_IN_SECOND_FORM : FIRES_IN_FIRST_FORM);
}

void BossParameterBase::AnimatorCallShot(const std::string& shotStr) {
  if (_isExplosion) return;
  std::vector<DirectShot> shots;
  ReadDirectShots(shotStr, shots);
  for (const DirectShot& shot : shots) {
    // These shots go straight to the turrets and do not stop a running action list. A turret that
    // RequireTurret does not yield is passed over, and the other shots still go out.
    if (const auto turret = RequireTurret(shot.turret)) {
      turret->CallShot(shot.pattern, shotData, shot.bullet, bulletArea, lookObj,
                       static_cast<float>(shot.startWait));
    }
  }
}

// While this is set, a called action list holds ModelMove and ModelMotion still until it has
// ended.
void BossParameterBase::AnimatorIsShotWaitOn() { isShotWait = true; }

void BossParameterBase::AnimatorIsShotWaitOff() { isShotWait = false; }

// The parts

void BossParameterBase::WakeParts() const {
  ForEachSet(subWeaponS, [this](BossSubWeapon& part) {
    // The target is handed over first, so that a part already has it when it learns that the entry
    // is over.
    part.lookObj = lookObj;
    part.isEndEntry(true);
  });
}

bool BossParameterBase::isAnyPartActive() const {
  return std::any_of(subWeaponS.begin(), subWeaponS.end(),
                     [](rt::Ref<BossSubWeapon> part) { return part && part->object().active(); });
}

void BossParameterBase::AnimatorCallSubWeapon(const std::string& animName) {
  ForEachSet(subWeaponS, &BossSubWeapon::CallAnimator, animName);
}

void BossParameterBase::AnimatorCallSubWeaponReverse(const std::string& animName) {
  ForEachSet(subWeaponS, &BossSubWeapon::CallAnimatorReverse, animName);
}

void BossParameterBase::AnimatorCallSubWeaponReturn(const std::string& animName) {
  // Parts come back only together, once none is active. Unset entries do not count as active. The
  // revival comes before the animation, which then plays on the boss and on every part.
  if (isAnyPartActive()) return;
  ForEachSet(subWeaponS, &BossSubWeapon::Revive);
  AnimatorPlay(animName);
  AnimatorCallSubWeapon(animName);
}

void BossParameterBase::AnimatorCallSubWeaponShot(int id) {
  if (!_isExplosion) ForEachSet(subWeaponS, &BossSubWeapon::CallShot, id, shotData, bulletArea, lookObj);
}

void BossParameterBase::AnimatorCallSubWeaponShotToDelay(const std::string& intId_comma_floatDelay) {
  // Text that cannot be read starts nothing and logs nothing here; VerifyPartsEvent reports it.
  if (const auto fire = ReadStaggeredFire(intId_comma_floatDelay))
    Start(IEFirePartsInTurn(fire->id, fire->delay));
}

rt::Routine BossParameterBase::IEFirePartsInTurn(int id, float delay) {
  // The loop stays open across the waits, so `subWeaponS` must not grow or shrink while it runs.
  for (const auto part : subWeaponS) {
    // Asked before every part, because the boss may have started to explode during the last wait.
    if (_isExplosion) break;
    // Skipped parts cost no delay: if part 1 of three has exploded and the delay is 0.5, part 0
    // fires at once and part 2 half a second later.
    if (!part || part->isExplosion()) continue;
    part->CallShot(id, shotData, bulletArea, lookObj);
    co_await rt::Seconds(delay);
  }
}

// The option pods

void BossParameterBase::AnimatorCallOptionCheck(const std::string& animName) {
  // Without a manager the animation does not play either.
  if (opManager && !opManager->isPlay()) AnimatorPlay(animName);
}

void BossParameterBase::AnimatorCallOptionPlay() {
  if (opManager) opManager->Play();
}

void BossParameterBase::AnimatorCallOptionLaser() {
  if (opManager) opManager->ShotLaser();
}

rt::Routine BossParameterBase::AnimatorCallWaitMotionWithOptionLaser() {
  AnimatorPause();
  while (opManager && opManager->isLaser()) co_await rt::NextFrame();
  AnimatorPause();
}

// The content check

void BossParameterBase::Verify() {
  ObjectCharacter::Verify();
  for (const auto animator : {ModelMove, ModelMotion}) {
    // An unset animator passes without an error, so a boss may lack either of the two.
    for (const char* state : {"entry", "move", "dead"}) BossChecks::RequireState(*this, animator, state);
  }
  VerifyActions(shotData.get());
  ForEachSet(subWeaponS, [this](const BossSubWeapon& part) {
    part.VerifyActions(shotData.get());
    if (isSubWeaponAutoRevival && !subWeaponAutoRevivalAnim.empty())
      part.VerifyState(subWeaponAutoRevivalAnim);
  });
  bool endsEntry = false;
  for (const BossChecks::Event& event : BossChecks::EventsFor(*this)) {
    VerifyEvent(event);
    // The prefix also accepts AnimatorCallEndEntryMBoss, which ends the entry as well.
    endsEntry |= event.operation.starts_with("AnimatorCallEndEntry");
  }
  // Clips on other objects may send it through `onCall`, which this check does not follow.
  if (ModelMove && &ModelMove->object() == &object())
    Require(endsEntry, "the event AnimatorCallEndEntry", "missing from its clips");
}

void BossParameterBase::VerifyEvent(const BossChecks::Event& event) const {
  // Each branch checks the argument against the list or animator that the operation of that name
  // uses. An operation without a branch passes unchecked, so a new one that takes an index or a
  // state name needs its own.
  const std::string_view name = event.operation;
  if (name == "CallBullet" || name == "CallBullets" || name == "CallBulletBreakSubWeapon" ||
      name == "ST5SubWeaponCheckShot") {
    for (const std::string_view piece : rt::Split(event.argument, ',')) {
      // Pieces that are no numbers are passed over, just as CallBullets does when it plays them.
      if (const auto id = rt::ParseInt(piece)) RequireActionList(*id);
    }
  } else if (name == "AnimatorCallShot" || name == "MoveAnimationCall_Shot") {
    VerifyDirectShots(event.argument);
  } else if (name == "AnimatorPlay" || name == "AnimatorCallOptionCheck") {
    BossChecks::RequireState(*this, ModelMove, event.argument);
  } else if (name == "AnimatorCallModelMotion" || name == "AnimatorCallModelReverseMotion") {
    BossChecks::RequireState(*this, ModelMotion, event.argument);
  } else if (name == "AnimatorCallTurretModel") {
    BossChecks::RequireState(*this, ModelTurret, event.argument);
  } else if (name == "AnimatorCallSubModelMotion" || name == "AnimatorCallSubModelReverseMotion") {
    // The result is dropped on purpose: the errors that SubAnimations logs while reading are the
    // check.
    SubAnimations(event.argument);
  } else if (name == "OnExplotionSubWeapon") {
    RequireEntry(*this, "subWeaponS", subWeaponS, event.number());
  } else if (name == "AnimatorCallOptionPlay" || name == "AnimatorCallOptionLaser") {
    Require(bool(opManager), "opManager");
  } else if (name.starts_with("AnimatorCallSubWeapon")) {
    VerifyPartsEvent(event);
  }
}

void BossParameterBase::VerifyDirectShots(std::string_view shotStr) const {
  std::vector<DirectShot> shots;
  // The text is read before its ending is tested, so `shots` is filled even when the final colon
  // is missing, and the turrets are checked in either case.
  Require(ReadDirectShots(shotStr, shots) && shotStr.ends_with(':'), shotStr,
          "not of the form turret:pattern:bullet: with a colon after every value");
  for (const DirectShot& shot : shots) {
    if (const auto turret = RequireTurret(shot.turret))
      turret->VerifyShot(*this, shot.pattern, shotData.get(), shot.bullet);
  }
}

void BossParameterBase::VerifyPartsEvent(const BossChecks::Event& event) const {
  Require(!subWeaponS.empty(), "subWeaponS");
  if (event.operation == "AnimatorCallSubWeaponShot") {
    ForEachSet(subWeaponS, &BossSubWeapon::RequireActionList, event.number());
  } else if (event.operation == "AnimatorCallSubWeaponShotToDelay") {
    const auto fire = ReadStaggeredFire(event.argument);
    if (Require(fire.has_value(), event.argument, "not of the form id,delay"))
      ForEachSet(subWeaponS, &BossSubWeapon::RequireActionList, fire->id);
  } else {
    // The remaining operations take the name of a state that every set part must have. The return
    // also plays it on ModelMove, hence the second check.
    ForEachSet(subWeaponS, &BossSubWeapon::VerifyState, event.argument);
    if (event.operation == "AnimatorCallSubWeaponReturn")
      BossChecks::RequireState(*this, ModelMove, event.argument);
  }
}
