/*
 * Follows a path and combines its heading with one eased roll, whose values OnPlay chooses before
 * OnMove uses them.
 */
#include "enemies/enemies/RollingEnemy.h"

void RollingEnemy::Describe(rt::Type<RollingEnemy>& type) {
  type.Extends<EnemyParameter>();
  RT_FIELDS(type, rollTime, rollStart, rollRotation);
}

void RollingEnemy::OnPlay() {
  const std::vector<float> values = ReadParameters(3);
  roll = values.empty() ? Roll{rollStart, rollTime, rollRotation} : Roll{values[0], values[1], values[2]};
}

void RollingEnemy::OnMove(float seek, float elapsed) {
  if (!moveCurve) return;
  const float heading = FollowPath(seek);
  transform().localRotation(rt::AboutAxis(rt::FORWARD, heading) *
                            rt::AboutAxis(rt::UP, roll.AngleAt(elapsed)));
}

float RollingEnemy::Roll::AngleAt(float elapsed) const {
  // Testing the end first keeps a time of zero away from the division below.
  if (elapsed >= start + time) return rotation;
  if (elapsed <= start) return 0;
  // Half a cosine wave: a 360 degree roll over 2 s stands at 180 after 1 s.
  return rotation * (1 - std::cos(rt::PI * (elapsed - start) / time)) / 2;
}
