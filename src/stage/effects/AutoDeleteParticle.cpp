/*
 * Each activation starts a timer that recycles the object, so a reused effect is timed afresh.
 */
#include "stage/effects/AutoDeleteParticle.h"

#include "runtime/particles/ParticleSystem.h"
#include "stage/objects/Recycle.h"

void AutoDeleteParticle::Describe(rt::Type<AutoDeleteParticle>& type) {
  RT_FIELDS(type, paricleSystem);
  RT_OPERATIONS(type, Delete);
}
RT_REGISTER(AutoDeleteParticle);

void AutoDeleteParticle::OnActivate() {
  if (!paricleSystem) paricleSystem = object().Get<rt::ParticleSystem>();
  // Without a particle system the wait is 0 seconds, so the object doesn't linger.
  Start(IEDeleteAfter(Require(bool(paricleSystem), "paricleSystem") ? paricleSystem->duration : 0));
}

rt::Routine AutoDeleteParticle::IEDeleteAfter(float seconds) {
  co_await rt::Seconds(seconds);
  Delete();
}

void AutoDeleteParticle::Delete() { Recycle(object()); }
