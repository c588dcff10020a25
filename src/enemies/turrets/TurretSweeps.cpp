// The three patterns of a BossTurret that turn its parts while they fire.

#include <limits>

#include "enemies/turrets/BossTurret.h"
#include "runtime/scene/Object.h"

namespace {

/// Degrees. Angles that come back from a rotation carry about this much noise.
constexpr float SAME_ANGLE = 1e-3F;
constexpr float SLOW_AIM_RANGE = 2;

/// One step of a swing. A goal within the step is always reached, even where `range` is too narrow for it.
bool SwingToward(float& angle, float goal, float rate, float range) {
  goal = rt::Wrap(goal, 360);
  const bool isWithinStep = std::abs(rt::AngleBetween(angle, goal)) <= rate + SAME_ANGLE;
  if (!BossTurret::Data::NormalizeRange(angle, goal, rate, range) && !isWithinStep) return false;
  angle = goal;
  return true;
}

}  // namespace

/// One run of a swing or an overlook: it fires every `shotSpan` seconds while the parts turn.
class BossTurret::Data::Sweep {
 public:
  Sweep(Data& pattern, const Order& order) : pattern(pattern), order(order) {}

  /// Turns each part between two offsets from its origin, `rate` of the way each second.
  rt::Routine Leg(const std::vector<rt::Vec3>& origins, float from, float to, float rate) {
    for (float progress = 0; progress < 1 && pattern.isOwnerActive();) {
      progress += rt::Clamp01(rt::Time::delta() * rate);
      pattern.BeginStep();
      const auto turn = [&](std::size_t muzzle) {
        const auto part = pattern.PartOf(muzzle);
        if (!part) return false;
        const rt::Vec3 offset = pattern.WithLockedAngle(rt::ZERO, rt::Lerp(from, to, progress));
        part->transform().localAngles(origins[muzzle] + offset);
        return true;
      };
      co_await Frame(turn);
    }
  }

  /// Fires for as long as a swing takes, and turns nothing.
  rt::Routine Timed() {
    const auto stay = [](std::size_t) { return true; };
    for (float progress = 0; progress < 1 && pattern.isOwnerActive();) {
      progress += rt::Clamp01(rt::Time::delta() * pattern.swingTime);
      pattern.BeginStep();
      co_await Frame(stay);
    }
  }

  /// Steps the parts to a world angle, `swingTime` degrees a frame.
  rt::Routine Enforced(float goal, bool announcesSteps) {
    bool isDone = false;
    const auto turn = [&](std::size_t muzzle) {
      if (IsFirstMuzzleOfPart(muzzle)) {
        rt::Transform& part = pattern.PartOf(muzzle)->transform();
        float angle = pattern.LockedAngle(part.angles());
        isDone = SwingToward(angle, goal, pattern.swingTime, goal);
        part.angles(pattern.WithLockedAngle(part.angles(), angle));
      }
      return true;
    };
    // Aiming or a clip may pull a part back as fast as it is turned.
    for (float turned = 0; !isDone && pattern.isOwnerActive(); turned += pattern.swingTime) {
      if (turned > MOST_DEGREES) {
        pattern.Report("the swing never reaches its angle");
        break;
      }
      if (announcesSteps) pattern.BeginStep();
      co_await Frame(turn);
    }
  }

  /// Brings one part after the other to the start of the swing, at twice its speed.
  rt::Routine TurnPartsToStart() const {
    const float start = pattern.startRotate < 0 ? pattern.startRotate + 360 : pattern.startRotate;
    const float rate = 2 * pattern.swingTime;
    for (const auto part : pattern.bulletRotate) {
      if (!part || pattern.lockedAxis() < 0) continue;
      const rt::Vec3 angles = part->transform().angles();
      float angle = pattern.LockedAngle(angles);
      const float goal = pattern.isSwingEnforce ? start : angle - start;
      const float range = pattern.isSwingEnforce ? start : goal - start;
      for (bool isDone = std::abs(rt::AngleBetween(angle, goal)) < SAME_ANGLE; !isDone && part;) {
        isDone = SwingToward(angle, goal, rate, range) || std::abs(angle - goal) <= rate;
        part->transform().angles(pattern.WithLockedAngle(angles, angle));
        co_await NextPlayedFrame();
      }
      if (part) part->transform().angles(pattern.WithLockedAngle(angles, goal));
    }
  }

 private:
  static constexpr float MOST_DEGREES = 720;

  /// `turn(muzzle)` moves that muzzle's part and answers whether the muzzle takes part.
  template <class Turn>
  rt::Routine Frame(const Turn& turn) {
    const bool fires = pattern.shotSpan.current() <= rt::Time::now() - lastFiring;
    const Objects muzzles = pattern.Muzzles(order);
    for (std::size_t i = 0; i < muzzles.size(); ++i) {
      if (!turn(i)) continue;
      if (fires) co_await pattern.Shot(order, muzzles[i], 0);
      co_await pattern.WaitInjection();
    }
    if (fires) lastFiring = rt::Time::now();
    co_await NextPlayedFrame();
  }

  bool IsFirstMuzzleOfPart(std::size_t muzzle) const {
    const auto part = pattern.PartOf(muzzle);
    if (!part) return false;
    const Objects earlier = pattern.bulletRotate.first(muzzle);
    return std::find(earlier.begin(), earlier.end(), part) == earlier.end();
  }

  Data& pattern;
  const Order& order;
  double lastFiring = -std::numeric_limits<double>::infinity();
};

const char* BossTurret::Data::FindSweepFault(Objects muzzles) const {
  std::size_t carried = 0;
  for (std::size_t i = 0; i < muzzles.size(); ++i) carried += PartOf(i) ? 1 : 0;

  if (isSwing || isOverLook) {
    if (swingTime <= 0) return "swingTime is not above 0";
    if (isSwing && isSwingEnforce && (carried == 0 || lockedAxis() < 0))
      return "bulletRotate and lockMove give the swing nothing to turn";
  } else if (isSlowRotate && carried < muzzles.size()) {
    return "bulletRotate lacks a part for a muzzle";
  }
  return nullptr;
}

bool BossTurret::Data::CanSweep(const Order& order) const {
  if (const char* fault = FindSweepFault(Muzzles(order))) {
    Report(fault);
    return false;
  }
  return !bulletRotate.empty() && shotNum.current() != 0;
}

rt::Routine BossTurret::Data::IEOverLook(Order order) {
  if (order.startWait > 0) co_await rt::Seconds(order.startWait);
  if (!CanSweep(order)) co_return;
  std::vector<rt::Vec3> origins;
  for (const auto part : bulletRotate) origins.push_back(part ? part->transform().localAngles() : rt::ZERO);
  co_await NextPlayedFrame();

  Sweep sweep(*this, order);
  co_await sweep.Leg(origins, 0, endRotate, swingTime);
  co_await sweep.Leg(origins, endRotate, -endRotate, swingTime / 2);
  co_await sweep.Leg(origins, -endRotate, 0, swingTime);
  Finish();
}

rt::Routine BossTurret::Data::IEShotSwing(Order order) {
  if (!CanSweep(order)) co_return;
  Sweep sweep(*this, order);
  co_await sweep.TurnPartsToStart();
  if (order.startWait > 0) co_await rt::Seconds(order.startWait);
  co_await NextPlayedFrame();

  if (isSwingEnforce) {
    co_await sweep.Enforced(endRotate, true);
  } else {
    co_await sweep.Timed();
  }
  if (!isReverse) {
    co_await sweep.TurnPartsToStart();
  } else if (isSwingEnforce) {
    co_await sweep.Enforced(startRotate, false);
  } else {
    co_await sweep.Timed();
  }
  Finish();
}

rt::Routine BossTurret::Data::IESlowLock(Order order) {
  if (!CanSweep(order)) co_return;
  int burstsLeft = shotNum.current();
  float step = 0;
  co_await TurnSlowlyToTarget(order.target, step);
  if (order.startWait > 0) co_await rt::Seconds(order.startWait);

  const Objects muzzles = Muzzles(order);
  while (isOwnerActive()) {
    BeginStep();
    for (std::size_t i = 0; i < muzzles.size(); ++i) {
      StepTracking(PartOf(i), order.target, step);
      co_await FireMuzzle(order, muzzles[i]);
    }
    co_await NextPlayedFrame();
    const double since = rt::Time::now();
    do {
      for (const auto part : bulletRotate) StepTracking(part, order.target, step);
      co_await NextPlayedFrame();
    } while (rt::Time::now() - since <= shotSpan.current());
    if (--burstsLeft > 0) continue;
    co_await NextPlayedFrame();
    break;
  }
  Finish();
}

/// Turns the parts to where the target is now, for at most `swingTime`. Sets `step`, the degrees a frame.
rt::Routine BossTurret::Data::TurnSlowlyToTarget(rt::Ref<rt::Object> target, float& step) const {
  struct Turning {
    rt::Ref<rt::Object> part;
    rt::Vec3 aim;
  };
  std::vector<Turning> turning;
  for (const auto part : bulletRotate) {
    if (!part) continue;
    const rt::Quat before = part->transform().localRotation();
    Aim(*part, target);
    turning.push_back({part, part->transform().localAngles()});
    part->transform().localRotation(before);
  }
  co_await NextPlayedFrame();

  step = speed * rt::Time::delta();
  for (const double since = rt::Time::now(); rt::Time::now() - since < swingTime && !turning.empty();) {
    std::erase_if(turning, [&](const Turning& one) {
      return !one.part || StepLocalAngles(*one.part, one.part->transform().localAngles(), one.aim, step);
    });
    co_await NextPlayedFrame();
  }
}

void BossTurret::Data::StepTracking(rt::Ref<rt::Object> part, rt::Ref<rt::Object> target, float step) const {
  if (!part || !target) return;
  const rt::Vec3 before = part->transform().localAngles();
  Aim(*part, target);
  StepLocalAngles(*part, before, part->transform().localAngles(), step);
}

/// Steps every axis that `lockMove` selects, and answers whether all of them have arrived.
bool BossTurret::Data::StepLocalAngles(rt::Object& part, rt::Vec3 from, rt::Vec3 goal, float step) const {
  bool hasArrived = true;
  for (int axis = 0; axis < 3; ++axis) {
    if (lockMove[axis] != 0) hasArrived &= NormalizeRange(from[axis], goal[axis], step, SLOW_AIM_RANGE);
  }
  part.transform().localAngles(from);
  return hasArrived;
}
