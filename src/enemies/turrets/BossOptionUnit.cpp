/*
 * Runs a boss's pod, which travels between waypoints, spins, fires a scrolling laser and shoots
 * through a turret. OnCreate passes the pod's object to the parts that have none of their own, and
 * OnFrame advances the motions and the laser's texture. The laser and the bullets run as routines
 * on the pod, so Stop must end both the parts and the routines. Trigger moves the pod one waypoint
 * at a time, and Reset brings back its place and life.
 */
#include "enemies/turrets/BossOptionUnit.h"

#include "core/data/Scriptableobject_Shot.h"
#include "core/framework/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "enemies/Indexes.h"
#include "enemies/bosses/BossDestruction.h"
#include "enemies/enemies/EnemyParameter.h"
#include "enemies/turrets/BossTurret.h"
#include "runtime/animation/ClipPlayer.h"
#include "runtime/host/Strings.h"
#include "runtime/render/Material.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/Texture.h"
#include "stage/shots/ObjectShot_ColliderLaser.h"

// The flight and the spin

void BossOptionUnit::Motion::Describe(rt::Type<Motion>& description) {
  RT_FIELDS(description, optionObject, direction, mode, type);
}

float BossOptionUnit::Motion::ScaledTime() const {
  const bool isScaled = mode == UPDATE_MODE::Normal_TimeScale || mode == UPDATE_MODE::Animate_TimeScale;
  // The clamp keeps one step between 0 and 1, so a negative direction gives no motion at all. A
  // direction of 2 and a frame of 0.02 s give 0.04.
  return rt::Clamp01(direction * (isScaled ? rt::Time::delta() : rt::Time::unscaledDelta()));
}

bool BossOptionUnit::Motion::isAnimated() const {
  return mode == UPDATE_MODE::Animate_TimeScale || mode == UPDATE_MODE::Animate_UnscaledTime;
}

void BossOptionUnit::Moving::Describe(rt::Type<Moving>& description) {
  description.Extends<Motion>();
  RT_FIELDS(description, pointer, nextTargetID, isReverse);
}

void BossOptionUnit::Moving::Init(rt::Ref<rt::Object> podObject) {
  if (!optionObject) optionObject = podObject;
  // The starting index is kept in defTargetID, so that Reset can return to it after PointerSeek
  // has moved nextTargetID.
  thisTargetID = defTargetID = nextTargetID;
}

rt::Vec3 BossOptionUnit::Moving::pos() const {
  const rt::Transform& place = optionObject->transform();
  return type == WORLD_TYPE::Local ? place.localPosition() : place.position();
}

void BossOptionUnit::Moving::pos(rt::Vec3 value) const {
  if (type == WORLD_TYPE::Local) {
    optionObject->transform().localPosition(value);
  } else {
    optionObject->transform().position(value);
  }
}

void BossOptionUnit::Moving::UpdateMotion() {
  if (!trigger || !HasIndex(pointer, nextTargetID)) return;
  // Arrival is handled on the call after delta has passed 1. That call moves nothing: it chooses
  // the next waypoint and clears the trigger, so one Trigger covers one leg.
  if (delta > 1) {
    PointerSeek();
    DefaultSetting();
  } else {
    delta += ScaledTime();
    pos(rt::Lerp(currentPos, pointer[nextTargetID], delta));
  }
}

void BossOptionUnit::Moving::Trigger() {
  if (!optionObject) return;
  // A trigger during a leg gives up the waypoint ahead: a pod on its way to waypoint 1 turns from
  // where it is towards waypoint 2.
  if (trigger) {
    PointerSeek();
    DefaultSetting();
  }
  trigger = true;
  // Must follow DefaultSetting, which sets currentPos to zero.
  currentPos = pos();
}

void BossOptionUnit::Moving::PointerSeek() {
  nextTargetID += isReverse ? -1 : 1;
  // Wraps at both ends: with three waypoints, 2 leads on to 0, and in reverse 0 leads to 2.
  if (!HasIndex(pointer, nextTargetID)) nextTargetID = isReverse ? static_cast<int>(pointer.size()) - 1 : 0;
}

void BossOptionUnit::Moving::DefaultSetting() {
  trigger = false;
  delta = 0;
  currentPos = rt::ZERO;
}

void BossOptionUnit::Moving::Reset() {
  if (!optionObject) return;
  DefaultSetting();
  pos(_defPosition);
  thisTargetID = nextTargetID = defTargetID;
}

void BossOptionUnit::Rotate::Describe(rt::Type<Rotate>& description) {
  description.Extends<Motion>();
  RT_FIELDS(description, isInit, rotate);
}

void BossOptionUnit::Rotate::Init(rt::Ref<rt::Object> podObject) {
  if (!optionObject) optionObject = podObject;
  if (isInit) Play();
}

void BossOptionUnit::Rotate::UpdateMoving() const {
  if (Trigger) optionObject->transform().Turn(rotate * ScaledTime());
}

// The beam

void BossOptionUnit::Shot::Describe(rt::Type<Shot>& type) {
  RT_FIELDS(type, mainBossObject, laser, matScroll, change, textureList, viewTime, speed);
}

void BossOptionUnit::Shot::Init(rt::Ref<rt::Object> podObject) {
  if (!mainBossObject) mainBossObject = podObject;
  if (!laser) return;
  laser->target = mainBossObject->transform();
  const auto look = laser->object().GetInChildren<rt::Renderer>(rt::Search::All);
  if (matScroll || !look || !look->material()) return;
  // The pod fades and scrolls a copy of its own, so that other users of the same material don't
  // change with it. A matScroll that is already set is used as it is.
  matScroll = look->material()->Copy();
  look->material(matScroll);
}

void BossOptionUnit::Shot::PlayLaser(BossOptionUnit& pod) {
  if (!pod.object().activeInScene() || !pod.Require(bool(laser), "shot.laser")) return;
  laser->ShotLaser();
  _isScroll = true;
  id = 0;
  // Here delta holds the time of the last texture change, not a progress as in Moving.
  delta = rt::Time::now();
  fadeSeek = 1;
  pod.Start(IEFade());
}

rt::Routine BossOptionUnit::Shot::IEFade() {
  SoundManager::CallSE("BOSS_EXPL");
  co_await Fade(0, 1);
  co_await rt::Seconds(viewTime);
  co_await Fade(1, 0);
  Stop();
}

rt::Routine BossOptionUnit::Shot::Fade(float from, float to) const {
  // A speed of 2 takes half a second. A speed of zero or less skips the loop, which would
  // otherwise never end, and goes straight to the final alpha.
  for (float progress = 0; progress < 1 && speed > 0;) {
    progress += rt::Clamp01(speed * rt::Time::delta());
    SetAlpha(rt::Lerp(from, to, progress));
    co_await rt::NextFrame();
  }
  SetAlpha(to);
}

void BossOptionUnit::Shot::SetAlpha(float alpha) const {
  if (matScroll) matScroll->color(matScroll->color().WithAlpha(alpha));
}

void BossOptionUnit::Shot::UpdateScroll() {
  // A texture stays for longer than `change` seconds before the next one follows. The empty list
  // is ruled out here because the index below is taken modulo its size.
  if (!_isScroll || !matScroll || textureList.empty() || rt::Time::now() - delta <= change) return;
  delta = rt::Time::now();
  matScroll->texture = textureList[id];
  id = (id + 1) % textureList.size();
}

// Reached both at the end of IEFade and from the pod's own Stop, which may come when there is no
// laser.
void BossOptionUnit::Shot::Stop() {
  SetAlpha(0);
  if (laser) laser->StopLaser();
  _isScroll = false;
}

// The bullets

void BossOptionUnit::Shot2::Describe(rt::Type<Shot2>& type) {
  RT_FIELDS(type, turret, shot, bulletArea, target, id, shotid, shotIDs, ModelAnim);
}

bool BossOptionUnit::Shot2::Shot(BossOptionUnit& pod) {
  if (!pod.object().activeInScene() || !pod.Require(bool(turret), "shot2.turret")) return false;
  if (!target) {
    // The player's object is written to the field, so later shots keep it as long as the reference
    // holds.
    if (const auto player = EnemyParameter::GetTargetPlayerTransform()) target = player->object();
  }
  pod.Start(IEShot());
  return true;
}

// The flag covers the opening and closing of the model, and the turret's own state covers the
// firing.
bool BossOptionUnit::Shot2::isShot() const { return isAnimation || (turret && turret->isTurretAction()); }

int BossOptionUnit::Shot2::shot_id() const { return BulletIdAt(CurrentDifficulty()); }

int BossOptionUnit::Shot2::BulletIdAt(int difficulty) const {
  if (shotIDs.empty()) return shotid;
  const auto pieces = rt::Split(shotIDs, ',');
  // A difficulty beyond the list uses its last entry: in "4,6,9", 1 gives 6 and 5 gives 9. An
  // entry that isn't a number gives 0.
  return rt::ParseInt(HasIndex(pieces, difficulty) ? pieces[difficulty] : pieces.back()).value_or(0);
}

rt::Routine BossOptionUnit::Shot2::IEShot() {
  isAnimation = true;
  co_await PlayOpening(1, "IEShot : A");
  rt::LogInfo("IEShot : B");
  // The flag also serves to cancel: if it was cleared during the opening, the routine ends without
  // firing.
  if (!isAnimation) co_return;
  turret->CallShot(id, shot, shot_id(), bulletArea, target);
  co_await rt::NextFrame();
  rt::LogInfo("IEShot : C");
  while (turret->isTurretAction()) co_await rt::NextFrame();
  rt::LogInfo("IEShot : D");
  if (!isAnimation) co_return;
  co_await PlayOpening(-1, "IEShot : E");
  rt::LogInfo("IEShot : F");
  isAnimation = false;
}

rt::Routine BossOptionUnit::Shot2::PlayOpening(float speed, std::string_view logLine) const {
  // IEShot passes 1 to open the model and -1 to run the same clip backwards and close it.
  if (ModelAnim) ModelAnim->Play("st5_boss2nd_option_open", speed);
  co_await rt::NextFrame();
  rt::Log(rt::LogLevel::Info, logLine);
  while (ModelAnim && ModelAnim->isPlaying()) co_await rt::NextFrame();
}

// The pod

void BossOptionUnit::Describe(rt::Type<BossOptionUnit>& type) {
  type.Extends<ObjectCharacter>();
  RT_FIELDS(type, optionObject, moving, rotate, shot, shot2, dropItems, transItemDropParent);
  RT_OPERATIONS(type, Trigger, ShotLaser, ShotBullet, Reset, Stop);
  type.Operation(
      "RotatePlay", +[](BossOptionUnit& pod) { pod.rotate.Play(); });
  type.Operation(
      "RotateStop", +[](BossOptionUnit& pod) { pod.rotate.Stop(); });
}
RT_REGISTER(BossOptionUnit);

void BossOptionUnit::OnCreate() {
  // Filled in first, because the Init calls below hand it on.
  if (!optionObject) optionObject = object();
  // Called for its report alone, since the result isn't used.
  HasFirstWaypoint();
  moving.Init(optionObject);
  rotate.Init(optionObject);
  shot.Init(optionObject);
  ObjectCharacter::OnCreate();
}

void BossOptionUnit::OnFrame() {
  if (!moving.isAnimated()) moving.UpdateMotion();
  if (!rotate.isAnimated()) rotate.UpdateMoving();
  shot.UpdateScroll();
}

void BossOptionUnit::Trigger() { moving.Trigger(); }

void BossOptionUnit::Reset() {
  // Comes first, so that no running laser or shot routine goes on after the reset.
  Stop();
  moving.Reset();
  life = lifeMax;
  PlayMeshEffectDefault();
}

void BossOptionUnit::Stop() {
  shot.Stop();
  shot2.Stop();
  // Ends IEFade and IEShot wherever they wait. IEFade then never reaches its own Stop, which is
  // why the laser is stopped directly above.
  StopRoutines();
}

void BossOptionUnit::HitShot(float power, ObjectShot::Parent shooter) {
  // Noted before the base handles the hit, so that whatever the hit sets off can already read it.
  shotType = shooter;
  ObjectCharacter::HitShot(power, shooter);
}

void BossOptionUnit::Explosion() {
  // The object is made inactive at the end, so a second call stops here and gives no second score
  // or drop.
  if (!object().activeInScene() || !optionObject || !optionObject->activeInScene()) return;
  EffectManager::Call(explosionEffId, transform(), false, ShotParent::Enemy);
  if (explosionAddScore > 0) AddExplosionScore(explosionAddScore);
  BossDestruction::ScatterItems(*this, dropItems, transItemDropParent);
  object().active(false);
}

bool BossOptionUnit::HasFirstWaypoint() const {
  // An empty list is allowed, for a pod that stays in its place. Otherwise the first index must
  // exist.
  return moving.pointer.empty() || RequireIndex(*this, "moving.pointer", moving.pointer, moving.nextTargetID);
}

void BossOptionUnit::Verify() {
  ObjectCharacter::Verify();
  HasFirstWaypoint();
  if (!Require(bool(shot2.turret), "shot2.turret")) return;
  for (int level = 0; level < DIFFICULTY_COUNT; ++level) {
    // Checks a bullet only where its id differs from the level before: with "5,5,7", levels 0 and
    // 2 are checked and level 1 is skipped.
    if (level == 0 || shot2.BulletIdAt(level) != shot2.BulletIdAt(level - 1))
      shot2.turret->VerifyShot(*this, shot2.id, shot2.shot.get(), shot2.BulletIdAt(level));
  }
}
