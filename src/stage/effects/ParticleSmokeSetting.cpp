/*
 * Ties the particles' simulation space to the transform two levels up, once, on the first frame;
 * without a ParticleSystem it stops there.
 */
#include "stage/effects/ParticleSmokeSetting.h"

#include "runtime/particles/ParticleSystem.h"

RT_REGISTER(ParticleSmokeSetting);

void ParticleSmokeSetting::OnFirstFrame() {
  auto* particles = object().As<rt::ParticleSystem>();
  if (!Require(particles != nullptr, "ParticleSystem", "missing")) return;
  particles->space = rt::ParticleSystem::Space::Custom;
  particles->customSpace = transform().Find("../..");
}
