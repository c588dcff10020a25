/*
 * Turns a gun about its z axis towards the current target, a little each frame. The direction to
 * the target becomes an angle, is held within the gun's arc, and serves as the goal of a damped
 * turn whose velocity is kept between frames.
 */
#include "enemies/enemies/C17Cannon.h"

#include "enemies/enemies/EnemyBullet.h"
#include "enemies/enemies/EnemyParameter.h"
#include "stage/craft/ObjectPlayer.h"

namespace {

float Signed(float degrees) { return rt::AngleBetween(0, degrees); }

}  // namespace

void C17Cannon::Describe(rt::Type<C17Cannon>& type) {
  RT_FIELDS(type, baseRotation, maxRotationSpeed, rotationSmoothTime, isTargetting);
  RT_OPERATIONS(type, StartTargetting);
}
RT_REGISTER(C17Cannon);

void C17Cannon::OnFrame() {
  const rt::Ref<ObjectPlayer> target = ObjectPlayer::Of(EnemyParameter::nowTarget == 1);
  if (!isTargetting || !target) return;

  const rt::Vec3 offset = OffsetTo(target->transform(), transform().position());
  // A target straight below, at offset (0, -1), gives 180 + 90 = 270, which is -90 when signed.
  // With a `baseRotation` of 0 the arc ends at -80, so the gun stops there.
  const float wanted = WithinArc(Signed(180 - std::atan2(offset.y, offset.x) * rt::TO_DEGREES));

  // Damping towards a goal that is never further off than this keeps it under its top speed.
  const float reach = maxRotationSpeed * rotationSmoothTime;
  const float angle = transform().localAngles().z;
  // Adding the difference to the present angle takes the short way round: from 350 towards 10 the
  // goal is 370. With the default values the reach is 40 degrees.
  const float goal = angle + rt::Clamp(rt::AngleBetween(angle, wanted), -reach, reach);
  transform().localAngles(
      {0, 0, rt::Damp(angle, goal, _rotationVelocity, rotationSmoothTime, rt::Time::delta())});
}

float C17Cannon::WithinArc(float angle) const {
  const auto [lower, upper] =
      std::minmax({Signed(baseRotation - rotationLimit), Signed(baseRotation + rotationLimit)});
  if (angle >= lower && angle <= upper) return angle;
  return std::abs(rt::AngleBetween(angle, lower)) < std::abs(rt::AngleBetween(angle, upper)) ? lower : upper;
}
