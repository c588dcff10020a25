/*
 * Leads lightning along the standing parts of the boss in index order and ends with the main beam.
 * OnActivate starts IELightning, which picks each part with NextStanding, links two with Conduct
 * and hands the last one to Strike. Parts can fall during any of the waits, so the routine asks
 * IsDown again after them.
 */
#include "enemies/bosses/BossConductionTunder.h"

#include "core/framework/Raycaster.h"
#include "core/sound/SoundManager.h"
#include "enemies/Indexes.h"
#include "enemies/bosses/BossParameterBase.h"
#include "enemies/bosses/BossSubWeapon.h"
#include "enemies/enemies/EnemyParameter.h"
#include "runtime/particles/ParticleSystem.h"

void BossConductionTunder::Describe(rt::Type<BossConductionTunder>& type) {
  RT_FIELDS(type, effectA, effectB, laserConduction, laserMain, boss, wait, ray);
}
RT_REGISTER(BossConductionTunder);

bool BossConductionTunder::HasBeams() const {
  return Require(bool(laserConduction), "laserConduction") && Require(bool(laserMain), "laserMain");
}

void BossConductionTunder::OnActivate() {
  if (NextStanding(NONE) == NONE || !HasBeams()) return;
  if (!ray) ray = laserConduction->object().GetInChildren<Raycaster>(rt::Search::All);
  Start(IELightning());
}

void BossConductionTunder::OnDeactivate() {
  StopRoutines();
  // No routine is left to put out a beam that shows.
  for (const auto beam : {laserConduction, laserMain}) {
    if (beam) beam->object().active(false);
  }
}

// NONE, an index past the end and an unset entry all count as down, so the callers need no test of
// their own for them. PlaceOf has no such test and may only be given a part that is not down.
bool BossConductionTunder::IsDown(int id) const {
  if (!boss || !HasIndex(boss->subWeaponS, id)) return true;
  const auto part = boss->subWeaponS[id];
  return !part || part->isExplosion() || !part->object().active() || part->isLockAttack();
}

int BossConductionTunder::NextStanding(int after) const {
  for (int id = after + 1; boss && HasIndex(boss->subWeaponS, id); ++id) {
    if (!IsDown(id)) return id;
  }
  return NONE;
}

const rt::Transform& BossConductionTunder::PlaceOf(int id) const { return boss->subWeaponS[id]->transform(); }

rt::Routine BossConductionTunder::IELightning() {
  SoundManager::CallSE("ST6_BIT_SUNDER");
  int idFrom = NONE;
  // With parts 0 and 2 standing and 1 down, the first pass reaches 0 without a beam, because
  // `idFrom` is still NONE, and the second draws one from 0 to 2. A part that falls during the
  // wait is passed over, and the search resumes from the same `idFrom`.
  for (int idTo = NextStanding(idFrom); idTo != NONE; idTo = NextStanding(idFrom)) {
    if (effectA) {
      effectA->transform().position(PlaceOf(idTo).position());
      effectA->Emit(1);
    }
    co_await rt::Seconds(wait);
    if (IsDown(idTo)) continue;
    if (!IsDown(idFrom)) Conduct(idFrom, idTo);
    idFrom = idTo;
  }
  // The last conducting beam shows for this same time, so it is over before the strike begins.
  co_await rt::Seconds(wait);
  if (!IsDown(idFrom)) co_await Strike(idFrom);
}

void BossConductionTunder::Conduct(int from, int to) {
  const rt::Vec3 start = PlaceOf(from).localPosition();
  const rt::Vec3 end = PlaceOf(to).localPosition();
  rt::Vec3 scale = laserConduction->localScale();
  // The distance becomes the scale itself, which expects a beam one unit long at scale 1. From (0,
  // 0) to (30, 40) the scale is 50.
  scale.y = glm::distance(start, end);
  laserConduction->localPosition(start);
  laserConduction->localAngles({0, 0, ObjectBase::GetTargetAngle(start, end)});
  laserConduction->localScale(scale);
  if (ray) ray->length = scale.y;
  // The beam before this one ends in this frame, and must not take this one with it.
  conduction.Stop();
  conduction = Start(ShowBeam(laserConduction));
}

rt::Routine BossConductionTunder::Strike(int from) {
  if (effectB) {
    effectB->transform().position(PlaceOf(from).position());
    effectB->Play();
  }
  const rt::Vec3 start = PlaceOf(from).localPosition();
  laserMain->localPosition(start);
  // The aim is fixed before the wait, so the player has `wait` seconds to leave the line. Without
  // a player the beam keeps its former angle.
  if (const auto player = EnemyParameter::GetTargetPlayerTransform())
    laserMain->localAngles({0, 0, ObjectBase::GetTargetAngle(start, player->localPosition())});
  co_await rt::Seconds(wait);
  if (IsDown(from)) co_return;
  SoundManager::CallSE("BOSS_EXPL");
  co_await ShowBeam(laserMain);
  enabled(false);
}

rt::Routine BossConductionTunder::ShowBeam(rt::Ref<rt::Transform> beam) const {
  beam->object().active(true);
  co_await rt::Seconds(wait);
  beam->object().active(false);
}
