// How the patterns of a BossTurret turn its rotating parts.

#include "enemies/turrets/BossTurret.h"
#include "runtime/scene/Object.h"

namespace {

/// A negative limit is measured back from 360.
bool IsWithinLimits(float angle, float lo, float hi) {
  const float backwards = angle - 360;
  // A negative limit is tested against angle − 360. With lo = -30 and hi = 30 the range runs
  // through zero: 350 passes because -10 >= -30, 20 passes because it is at most hi, and 100 fails
  // both tests.
  if (lo >= 0) return hi >= 0 ? lo < angle && angle < hi : angle <= lo || backwards >= hi;
  return hi >= 0 ? angle <= hi || backwards >= lo : lo < backwards && backwards < hi;
}

float NearerLimit(float angle, float lo, float hi) {
  // Negative limits move into 0 to 360 first, so -30 becomes 330. For angle 100 and limits -30 and
  // 30 the distances are 230 and 70, which picks 30. A tie goes to lo.
  if (lo < 0) lo += 360;
  if (hi < 0) hi += 360;
  return std::abs(lo - angle) > std::abs(hi - angle) ? hi : lo;
}

}  // namespace

// The first nonzero component of lockMove decides. With none set, LockedAngle gives 0 and
// WithLockedAngle returns the angles unchanged.
int BossTurret::Data::lockedAxis() const {
  for (int axis = 0; axis < 3; ++axis) {
    if (lockMove[axis] != 0) return axis;
  }
  return -1;
}

float BossTurret::Data::LockedAngle(rt::Vec3 angles) const {
  return lockedAxis() < 0 ? 0 : angles[lockedAxis()];
}

rt::Vec3 BossTurret::Data::WithLockedAngle(rt::Vec3 angles, float angle) const {
  if (lockedAxis() >= 0) angles[lockedAxis()] = angle;
  return angles;
}

void BossTurret::Data::Update(rt::Ref<rt::Object> target, bool isMove) const {
  if (!isLockTarget) return;
  for (const auto part : bulletRotate) {
    if (!part) continue;
    if (isMove) {
      Aim(*part, target);
    } else {
      // Without movement the locked axis goes back to defLock at once, and the other two axes keep
      // their angles.
      part->transform().angles(WithLockedAngle(part->transform().angles(), defLock));
    }
  }
}

void BossTurret::Data::Aim(rt::Object& part, rt::Ref<rt::Object> target) const {
  LockTarget(part, target, lockRotate, minLock, maxLock, isLockTargetFixed);
}

void BossTurret::Data::LockTarget(rt::Object& part, rt::Ref<rt::Object> target, rt::Vec3 up, float lo,
                                  float hi, bool isFixed) const {
  if (!target) return;
  rt::Transform& place = part.transform();
  rt::Vec3 direction = target->transform().position() - place.position();
  // A difference in height must not tilt the part, so only the horizontal direction counts.
  direction.y = 0;
  const rt::Vec3 look = rt::ToEuler(rt::LookRotation(direction, up));
  rt::Quat goal = rt::FromEuler(WithLockedAngle(look, LockedAngle(look) + gapLock));

  // The limits are tested after gapLock has been added, so the offset cannot carry the aim past
  // them.
  const rt::Vec3 aim = rt::ToEuler(goal);
  if (const float angle = LockedAngle(aim); !IsWithinLimits(angle, lo, hi))
    goal = rt::FromEuler(WithLockedAngle(aim, NearerLimit(angle, lo, hi)));
  // The eased turn covers a share `delta` of the rest of the way in each call, so it slows down as
  // it nears the goal.
  place.rotation(isFixed ? goal : rt::Lerp(place.rotation(), goal, rt::Time::delta()));
}

// Moves `angle` one step the shorter way round and answers whether it has arrived. From 350 to 10
// at rate 5, crossesZero is true and isGoalAbove false, so it goes up: 355, 0, 5, 10.
bool BossTurret::Data::NormalizeRange(float& angle, float goal, float rate, float range) {
  const float from = angle;
  const bool isLowHalf = from < 180;
  const bool crossesZero = isLowHalf ? goal >= from + 180 : goal <= from - 180;
  const bool isGoalAbove = isLowHalf ? goal >= from : goal > from;
  const bool goesUp = isGoalAbove != crossesZero;

  angle = goesUp ? from + rate : from - rate;
  const bool hasPassed = crossesZero || (goesUp ? angle >= goal : angle <= goal);
  // The comparison is strict: a step that lands `range` or more from the goal is no arrival.
  const bool hasArrived = hasPassed && std::abs(angle - goal) < range;
  if (hasArrived) angle = goal;
  // A step over zero drops its remainder: 3 - 5 becomes 359, not 358.
  if (!goesUp && angle <= 0) angle = 359;
  if (goesUp && angle >= 360) angle = 0;
  return hasArrived;
}
