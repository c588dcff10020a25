/*
 * Makes the particles simulate in the space of the play field's root. The root is read again at
 * each activation, so a new one is picked up.
 */
#include "stage/effects/ParticleSumilationParentUp.h"

#include "runtime/particles/ParticleSystem.h"
#include "stage/timeline/PlayField.h"

void ParticleSumilationParentUp::Describe(rt::Type<ParticleSumilationParentUp>& type) {
  RT_FIELDS(type, part);
}
RT_REGISTER(ParticleSumilationParentUp);

void ParticleSumilationParentUp::OnActivate() {
  if (!part) part = object().Get<rt::ParticleSystem>();
  if (!Require(bool(part), "part")) return;
  part->space = rt::ParticleSystem::Space::Custom;
  part->customSpace = PlayField::root();
}
