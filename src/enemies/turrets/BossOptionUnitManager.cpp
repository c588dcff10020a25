/*
 * Runs a boss's option pods as a group. Play puts the pods at their start and sends them off; from
 * then on OnFrame compares the clock with two time stamps, one for volleys and one for moves,
 * until it finds no pod active. Bullets and beams exclude each other: a volley is dropped while a
 * beam shows, and a pod that is firing bullets gets no beam.
 */
#include "enemies/turrets/BossOptionUnitManager.h"

#include "enemies/Indexes.h"
#include "enemies/turrets/BossOptionUnit.h"
#include "runtime/math/Random.h"
#include "runtime/scene/Object.h"

namespace {

constexpr int PODS_PER_VOLLEY = 2;
constexpr float LASER_STAGGER = 0.1F;

bool IsFreeForLaser(const BossOptionUnit& pod) { return pod.object().active() && !pod.shot2.isShot(); }

}  // namespace

void BossOptionUnitManager::Unit::Describe(rt::Type<Unit>& type) { RT_FIELDS(type, startObj, unitList); }

void BossOptionUnitManager::Describe(rt::Type<BossOptionUnitManager>& type) {
  RT_FIELDS(type, units, SpanShot, SpanMove);
  RT_OPERATIONS(type, Play, Stop, ExplosionAll, ShotLaser, ShotBullet);
}
RT_REGISTER(BossOptionUnitManager);

template <class Visit>
void BossOptionUnitManager::ForEachPod(Visit visit) const {
  for (const Unit& unit : units) ForEachSet(unit.unitList, visit);
}

void BossOptionUnitManager::Play() {
  if (units.empty()) return;
  // The temporary child turns each world start position into the manager's local space, which is
  // what DefPosition receives.
  rt::Transform& start = rt::Object::Create("_temp", transform()).transform();
  for (const Unit& unit : units) {
    start.position((unit.startObj ? unit.startObj->transform() : transform()).position());
    ForEachSet(unit.unitList, [&](BossOptionUnit& pod) {
      pod.object().active(true);
      pod.moving.DefPosition(start.localPosition());
      // Comes after DefPosition, so that the reset already finds the new start, and before
      // Trigger, which begins the first leg.
      pod.Reset();
      pod.Trigger();
    });
  }
  start.object().Destroy();
  _isPlay = true;
  oldShot = oldMove = rt::Time::now();
}

void BossOptionUnitManager::OnFrame() {
  if (!_isPlay) return;
  // Recomputed each frame: one active pod keeps the group playing. When none is left, this frame
  // still runs to its end and the next returns at once.
  _isPlay = false;
  ForEachPod([this](const BossOptionUnit& pod) { _isPlay |= pod.object().active(); });
  const double now = rt::Time::now();
  if (now - oldShot > SpanShot) {
    ShotBullet();
    oldShot = now;
  }
  if (now - oldMove > SpanMove) {
    ForEachPod(&BossOptionUnit::Trigger);
    oldMove = now;
  }
}

void BossOptionUnitManager::ShotBullet() {
  if (isLaser()) return;
  std::vector<BossOptionUnit*> pods;
  ForEachPod([&](BossOptionUnit& pod) { pods.push_back(&pod); });
  // Draws without putting back, so no entry is asked twice. A pod that refuses doesn't count: if
  // the first of five refuses, a third is drawn. Fewer than two shots leave when the list runs
  // out.
  for (int fired = 0; fired < PODS_PER_VOLLEY && !pods.empty();) {
    const auto drawn = pods.begin() + rt::Random::Int(0, static_cast<int>(pods.size()));
    if ((*drawn)->ShotBullet()) ++fired;
    pods.erase(drawn);
  }
}

bool BossOptionUnitManager::isLaser() const {
  bool isAny = false;
  ForEachPod([&](const BossOptionUnit& pod) { isAny |= pod.shot.isScroll() && IsFreeForLaser(pod); });
  return isAny;
}

void BossOptionUnitManager::ShotLaser() {
  _LaserWait_S = 0;
  ForEachPod([this](BossOptionUnit& pod) {
    if (!IsFreeForLaser(pod)) return;
    Start(IEShotLaser(pod, _LaserWait_S));
    // Only pods that get a beam take up a slot: with three free pods the waits are 0, 0.1 and 0.2
    // seconds.
    _LaserWait_S += LASER_STAGGER;
  });
  _LaserWait_T = rt::Time::now();
}

rt::Routine BossOptionUnitManager::IEShotLaser(rt::Ref<BossOptionUnit> pod, float wait) {
  co_await rt::Seconds(wait);
  // The pod may be gone after the wait, hence the test.
  if (pod) pod->ShotLaser();
}

void BossOptionUnitManager::Stop() {
  _isPlay = false;
  ForEachPod(&BossOptionUnit::Stop);
  ExplosionAll();
}

void BossOptionUnitManager::ExplosionAll() {
  ForEachPod([](BossOptionUnit& pod) { pod.Explosion(); });
}
