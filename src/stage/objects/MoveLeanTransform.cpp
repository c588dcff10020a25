/*
 * Tilts a model about x and y according to how far it moved since the last frame, turning at a
 * limited rate towards a goal built from the angles it had at creation.
 */
#include "stage/objects/MoveLeanTransform.h"

namespace {

float TurnTowards(float from, float to, float degreesPerSecond) {
  return rt::Approach(from, from + rt::AngleBetween(from, to), degreesPerSecond * rt::Time::delta());
}

}  // namespace

void MoveLeanTransform::Describe(rt::Type<MoveLeanTransform>& type) {
  RT_FIELDS(type, leanAngleMax, leanSpeed, leanLengthMax, inActive);
}
RT_REGISTER(MoveLeanTransform);

void MoveLeanTransform::OnAfterFrame() {
  rt::Vec3 goal = baseAngle;
  if (inActive && leanLengthMax != 0) {
    const rt::Vec3 behind = (transform().PointToLocal(prevPos) - transform().localPosition()) / leanLengthMax;
    goal.x -= rt::Clamp(behind.y, -1, 1) * leanAngleMax.x;
    goal.y += rt::Clamp(behind.x, -1, 1) * leanAngleMax.y;
  }
  // Only x and y are eased; z takes its base value at once.
  const rt::Vec3 angles = transform().localAngles();
  transform().localAngles(
      {TurnTowards(angles.x, goal.x, leanSpeed.x), TurnTowards(angles.y, goal.y, leanSpeed.y), baseAngle.z});
  // Stored last, because the lean above needs the position of the frame before.
  prevPos = transform().position();
}
