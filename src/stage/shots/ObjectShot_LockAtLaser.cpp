/*
 * Aims a ray beam, sets its length and passes the firing on along a chain of beams. With a target
 * it looks at the locked position; without one it turns slowly towards the craft. The length is
 * settled before the base class casts, so the main ray reaches as far as the beam does in that
 * frame.
 */
#include "stage/shots/ObjectShot_LockAtLaser.h"

#include "core/framework/Raycaster.h"
#include "enemies/enemies/EnemyParameter.h"

namespace {

constexpr float FOLLOW_SPEED = 10;  ///< Degrees a second.

}  // namespace

void ObjectShot_LockAtLaser::Describe(rt::Type<ObjectShot_LockAtLaser>& type) {
  type.Extends<ObjectShot_Laser>();
  DescribeAim(type);
}
RT_REGISTER(ObjectShot_LockAtLaser);

void ObjectShot_LockAtLaser::OnFrame() {
  float length = Track(transform());
  if (isEnable) {
    if (isTarget()) {
      rotTrans->LookAt(*lockPos);
    } else {
      FollowCraft();
    }
    if (laserShotTimer < laserShotTime) {
      // A quarter of the way through laserShotTime, the beam has a quarter of its length.
      length *= laserShotTimer / laserShotTime;
    } else if (std::exchange(isShooting, false)) {
      HandOver();
    }
  }
  if (raycaster) raycaster->length = length;
  SetLength(transform(), length);
  if (isEnable) ObjectShot_Laser::OnFrame();
}

void ObjectShot_LockAtLaser::FollowCraft() {
  const rt::Ref<rt::Transform> craft = EnemyParameter::GetTargetPlayerTransform();
  if (!craft) return;
  const rt::Vec3 offset = rotTrans->DirectionToLocal(craft->position() - rotTrans->position());
  const float bearing = std::atan2(offset.x, offset.z) * rt::TO_DEGREES;
  // A craft standing 30 degrees aside is faced after about 3 seconds.
  rotTrans->Turn({0, rt::Approach(0, bearing, FOLLOW_SPEED * rt::Time::delta()), 0});
}

void ObjectShot_LockAtLaser::HandOver() {
  if (!isTarget()) return;
  if (const auto next = target->object().GetInChildren<ObjectShot_LockAtLaser>()) next->ShotLaser();
}
