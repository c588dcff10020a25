/*
 * Switches a beam on and off, times it and measures its reach, either to an active target or to a
 * default length.
 */
#include "stage/shots/BeamAim.h"

void BeamAim::ShotLaser() {
  laserShotTimer = 0;
  isEnable = isShooting = true;
}

void BeamAim::StopLaser() { isEnable = isShooting = false; }

float BeamAim::Track(rt::Transform& own) {
  if (!rotTrans) rotTrans = own;
  if (isTarget()) lockPos = target->position();
  if (laserShotEffect) laserShotEffect->active(isEnable);
  laserShotTimer = isEnable ? laserShotTimer + rt::Time::delta() : 0;
  if (!isEnable) return 0;
  // An active target has just set lockPos above, so it holds a value here.
  return isTarget() ? glm::distance(rotTrans->position(), *lockPos) : defaultLength;
}

void BeamAim::SetLength(rt::Transform& own, float length) {
  own.localScale({rt::Vec2(own.localScale()), length});
}
