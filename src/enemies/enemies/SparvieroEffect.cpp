/*
 * Makes effects lag behind their places on a moving machine. OnCreate stores their places, and
 * OnFrame moves each one a share of the way to where its place is now. The lists share one index,
 * so effects must not grow after OnCreate.
 */
#include "enemies/enemies/SparvieroEffect.h"

namespace {

/// Turns about the world's origin while the distance from it changes evenly.
rt::Vec3 SlerpPoints(rt::Vec3 from, rt::Vec3 to, float t) {
  if (t >= 1 || rt::Normalized(from) == rt::ZERO || rt::Normalized(to) == rt::ZERO)
    return rt::Lerp(from, to, t);
  const rt::Quat turn = rt::Slerp(rt::Quat(), rt::RotationBetween(from, to), t);
  return turn * rt::Normalized(from) * rt::Lerp(glm::length(from), glm::length(to), t);
}

}  // namespace

void SparvieroEffect::Describe(rt::Type<SparvieroEffect>& type) { RT_FIELDS(type, effects, speed); }
RT_REGISTER(SparvieroEffect);

void SparvieroEffect::OnCreate() {
  for (const rt::Ref<rt::Transform> effect : effects) {
    // An empty slot still gets an entry, which keeps the indexes in step.
    basePosition.push_back(effect ? effect->localPosition() : rt::ZERO);
    lastPosition.push_back(effect ? effect->position() : rt::ZERO);
  }
}

void SparvieroEffect::OnFrame() {
  // A share of 1 puts the effects straight in place on the first frame after activation.
  const float share = std::exchange(isNew, false) ? 1 : speed;
  for (size_t i = 0; i < effects.size(); ++i) {
    if (!effects[i]) continue;
    lastPosition[i] = SlerpPoints(lastPosition[i], transform().PointToWorld(basePosition[i]), share);
    effects[i]->position(lastPosition[i]);
  }
}
