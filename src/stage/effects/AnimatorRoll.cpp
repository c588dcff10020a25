/*
 * Mixes the chosen pair of angles by offset each frame and sets the result as the local rotation.
 */
#include "stage/effects/AnimatorRoll.h"

void AnimatorRoll::Angle::Describe(rt::Type<Angle>& type) { RT_FIELDS(type, minAngle, maxAngle); }

void AnimatorRoll::Describe(rt::Type<AnimatorRoll>& type) { RT_FIELDS(type, offset, index, angles); }
RT_REGISTER(AnimatorRoll);

void AnimatorRoll::OnFrame() {
  if (angles.empty()) return;
  offset = rt::Clamp01(offset);
  // A fractional index goes to the nearest pair: 1.5 picks 2, if there is one.
  const Angle& range =
      angles[std::clamp<std::ptrdiff_t>(rt::ToInt(std::floor(index + 0.5F)), 0, std::ssize(angles) - 1)];
  transform().localAngles(rt::Mix(range.minAngle, range.maxAngle, offset));
}
