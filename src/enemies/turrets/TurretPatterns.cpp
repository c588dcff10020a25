// Starting a pattern of a BossTurret, the plain pattern, and the volleys that all patterns fire.

#include "enemies/turrets/BossShots.h"
#include "enemies/turrets/BossTurret.h"
#include "runtime/math/Random.h"
#include "stage/shots/ObjectShot.h"

namespace {

/// In steps from the middle of the fan: 0, +1, -1, +2 … for an odd count, +0.5, -0.5, +1.5 … for an even one.
float FanPlace(int index, int count) {
  // The sides alternate, so the fan stays centred on the aim. For count 3, index 1 gives 2 half
  // steps and index 2 gives -2; for count 4, index 2 gives 3, which is 1.5 steps.
  const bool isPlusSide = index % 2 == count % 2;
  const int halfSteps = isPlusSide ? index + 1 : -index;
  return static_cast<float>(halfSteps) / 2;
}

}  // namespace

void BossTurret::Data::Describe(rt::Type<Data>& type) {
  RT_FIELDS(type, id, shotNum, shotSpan, probNoShot, injectionTiming, isBulletOrder, isReverse, ReverseRotate,
            isZeroShot, isSymmetric);
  RT_FIELDS(type, isLockTarget, isLockTargetFixed, defLock, minLock, maxLock, gapLock, lockRotate, lockMove);
  RT_FIELDS(type, isSyncShotBulliets, syncShotBullets, syncShotBulletRotate, issyncShotDividedCircle,
            isBulletShotWait, bulletshotWaitNum, bulletshotWaitTime);
  RT_FIELDS(type, isCircle, circleSpan, circleSpanInjection, isShotRotate, rotate, rotateSpeed);
  RT_FIELDS(type, isSwing, isSwingEnforce, isOverLook, isSlowRotate, startRotate, endRotate, swingTime,
            speed);
}

// Picks the routine for the pattern's flags and starts it. When shotNum is 0 or the owner is
// inactive nothing starts, and onEnd is neither stored nor called.
void BossTurret::Data::Shot(BossTurret& owner, Order order, Callback onEnd) {
  if (shotNum.current() == 0) {
    corutine = {};
    return;
  }
  if (!owner.object().activeInScene()) return;
  // The earlier run reads callObject and endAction too, so it is stopped before they are replaced.
  StopAll();
  // The pattern's own muzzles win; the one in the order counts only when `bullet` is empty.
  if (!bullet.empty()) order.muzzle = nullptr;
  callObject = owner;
  endAction = std::move(onEnd);
  // If several flags are set, the first in this order decides: swing, overlook, slow rotation,
  // then the plain pattern.
  const auto routine = isSwing        ? &Data::IEShotSwing
                       : isOverLook   ? &Data::IEOverLook
                       : isSlowRotate ? &Data::IESlowLock
                                      : &Data::IEShot;
  corutine = owner.Start((this->*routine)(std::move(order)));
}

void BossTurret::Data::StopAll() {
  corutine.Stop();
  corutine = {};
}

void BossTurret::Data::BeginStep() const {
  if (actionAnim) actionAnim();
}

void BossTurret::Data::Finish() {
  if (endAction) endAction();
}

void BossTurret::Data::Report(std::string_view fault) const {
  callObject->ReportError(fmt::format("pattern {}: {}", id, fault));
}

bool BossTurret::Data::isOwnerActive() const { return callObject->object().activeInScene(); }

// The single-muzzle result points into `order`, so it must not outlive that order. The routines
// keep their own copy of it for this reason.
BossTurret::Data::Objects BossTurret::Data::Muzzles(const Order& order) const {
  return order.muzzle ? Objects(&order.muzzle, 1) : bullet;
}

// bulletRotate runs parallel to the muzzles by index but may be shorter; a muzzle beyond its end
// has no part.
rt::Ref<rt::Object> BossTurret::Data::PartOf(std::size_t muzzle) const {
  return muzzle < bulletRotate.size() ? bulletRotate[muzzle] : nullptr;
}

// Frames in which no game time passes are skipped, so a stopped clock holds the patterns too.
rt::Routine BossTurret::Data::NextPlayedFrame() {
  do {
    co_await rt::NextFrame();
  } while (rt::Time::delta() == 0);
}

rt::Routine BossTurret::Data::WaitInjection() const {
  if (const float injection = injectionTiming.current(); injection > 0) co_await rt::Seconds(injection);
}

rt::Routine BossTurret::Data::IEShot(Order order) {
  if (order.startWait > 0) co_await rt::Seconds(order.startWait);
  const int bursts = shotNum.current();
  if (bursts == 0) co_return;
  const rt::Quat restRotation = callObject->transform().localRotation();
  co_await NextPlayedFrame();

  const std::size_t muzzleCount = Muzzles(order).size();
  // In turn, each muzzle plays all its bursts before the next begins: 3 muzzles and 2 bursts give
  // 3 turns of 2, and FireBurst gets the range from `turn` to `turn + 1`. Otherwise a single turn
  // fires all muzzles in each burst. A ring ignores isBulletOrder.
  const bool isInTurn = isBulletOrder && !isCircle;
  for (std::size_t turn = 0; turn < (isInTurn ? muzzleCount : 1); ++turn) {
    // A negative shotNum passes the zero test above and still plays one burst.
    for (int left = std::max(bursts, 1); left > 0 && isOwnerActive(); --left) {
      BeginStep();
      if (isCircle) {
        // With a step of 0, FireRing would never reach 360, so too small a step ends the pattern
        // here.
        if (circleSpan.current() < BossShots::MIN_RING_STEP) break;
        co_await FireRing(order);
      } else {
        co_await FireBurst(order, turn, isInTurn ? turn + 1 : muzzleCount);
      }
      co_await WaitBetweenBursts();
    }
  }
  // WaitBetweenBursts may have turned the whole turret; this undoes it before the end is
  // announced.
  callObject->transform().localRotation(restRotation);
  Finish();
}

rt::Routine BossTurret::Data::FireBurst(const Order& order, std::size_t firstMuzzle, std::size_t endMuzzle) {
  for (std::size_t i = firstMuzzle; i < endMuzzle; ++i) {
    const auto muzzle = Muzzles(order)[i];
    // A muzzle without a part of its own is aimed directly. Aiming happens just before each muzzle
    // fires, since waits between muzzles give the target time to move.
    const auto aimed = PartOf(i) ? PartOf(i) : muzzle;
    if (isLockTarget && aimed) Aim(*aimed, order.target);
    co_await FireMuzzle(order, muzzle);
  }
}

// With isReverse and a ReverseRotate of 15, one volley goes out at +15 and a second at -15,
// followed by a single injection wait.
rt::Routine BossTurret::Data::FireMuzzle(const Order& order, rt::Ref<rt::Object> muzzle) {
  co_await Shot(order, muzzle, isReverse ? ReverseRotate : 0);
  if (isReverse) co_await Shot(order, muzzle, -ReverseRotate);
  co_await WaitInjection();
}

rt::Routine BossTurret::Data::FireRing(const Order& order) {
  const float step = circleSpan.current();
  // The angle is multiplied out rather than summed, so rounding errors do not build up. A step of
  // 90 gives 0, 90, 180 and 270; 360 is left out because it would repeat 0.
  for (float place = 0; place * step < 360; ++place) {
    for (const auto muzzle : Muzzles(order)) {
      co_await Shot(order, muzzle, place * step + circleSpanInjection);
      co_await WaitInjection();
    }
  }
}

rt::Routine BossTurret::Data::WaitBetweenBursts() const {
  const double since = rt::Time::now();
  // The body runs before the test, so even a shotSpan of 0 lets one played frame pass between
  // bursts.
  do {
    if (isShotRotate.current()) callObject->transform().Turn(rotate * rotateSpeed * rt::Time::delta());
    co_await NextPlayedFrame();
  } while (rt::Time::now() - since <= shotSpan.current());
}

rt::Routine BossTurret::Data::Shot(const Order& order, rt::Ref<rt::Object> muzzle, float offset) {
  if (callObject->isExplostion() || !muzzle) co_return;
  if (!BossShots::FindRecord(order.shotData.get(), order.shotID) || shotNum.current() == 0) {
    // The routine runs on without bullets, but its owner no longer waits for it.
    if (isPlaying()) BossShots::RequireRecord(*callObject, order.shotData.get(), order.shotID);
    corutine = {};
    co_return;
  }
  const int count = PrepareVolley();
  // The muzzle is tested before each bullet because the pause below lets frames pass in which it
  // may go away.
  for (int i = 0; i < count && muzzle; ++i) {
    ++shotCnt;
    ShotObject(order, *muzzle, offset + FanPlace(i, count) * syncShotBulletRotate);
    // shotCnt is a member and counts on across volleys and muzzles. With a limit of 10 and volleys
    // of 4, the first pause falls after the second bullet of the third volley.
    if (isBulletShotWait && shotCnt >= bulletshotWaitNum.current()) {
      co_await rt::Seconds(bulletshotWaitTime.current());
      shotCnt = 0;
    }
  }
}

/// Answers how many bullets the volley holds.
int BossTurret::Data::PrepareVolley() {
  const int count = syncShotBullets.current();
  if (!isSyncShotBulliets || count <= 1) return 1;
  if (issyncShotDividedCircle) {
    // Whole-number division drops the rest: 7 bullets stand 51 degrees apart, not 51.4. The result
    // overwrites the field, which Shot reads right after this call.
    const int wholeDegrees = 360 / count;
    syncShotBulletRotate = static_cast<float>(wholeDegrees);
  }
  return count;
}

void BossTurret::Data::ShotObject(const Order& order, rt::Object& muzzle, float offset) const {
  // A chance of 0 never skips a bullet, even if the draw is 0, and a chance of 100 skips each one.
  // Skipped bullets still count in shotCnt.
  if (const float chance = probNoShot.current(); chance > 0 && chance >= rt::Random::Float(0, 100)) return;
  const shooting::SHOT* record = BossShots::FindRecord(order.shotData.get(), order.shotID);
  if (!record) return;
  ObjectShot& shot = BossShots::Place(*record, muzzle.transform(), order.bulletArea);
  // Here the bullet takes the muzzle's rotation as it is, so fan, ring and reverse offsets have no
  // effect.
  if (isPlayFieldArea) {
    shot.transform().rotation(muzzle.transform().rotation());
  } else {
    BossShots::Head(shot, muzzle.transform(), offset);
  }
  BossShots::Launch(shot, *record);
}
