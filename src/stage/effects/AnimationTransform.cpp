/*
 * Writes the enabled values every frame, so anything else that sets those parts of the local
 * transform is overwritten.
 */
#include "stage/effects/AnimationTransform.h"

void AnimationTransform::Describe(rt::Type<AnimationTransform>& type) {
  RT_FIELDS(type, position, rotation, scale, enablePosition, enableRotation, enableScale);
}
RT_REGISTER(AnimationTransform);

void AnimationTransform::OnFrame() {
  if (enablePosition) transform().localPosition(position);
  if (enableRotation) transform().localAngles(rotation);
  if (enableScale) transform().localScale(scale);
}
