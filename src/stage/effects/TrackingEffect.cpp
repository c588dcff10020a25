/*
 * Moves the particle system to a point given in the tracked transform's space, then plays it or
 * emits one particle. It is placed per call and does not follow afterwards.
 */
#include "stage/effects/TrackingEffect.h"

#include "runtime/particles/ParticleSystem.h"

void TrackingEffect::Describe(rt::Type<TrackingEffect>& type) {
  RT_FIELDS(type, effect, transTrack, distPos);
  RT_OPERATIONS(type, Play, Emit);
}
RT_REGISTER(TrackingEffect);

void TrackingEffect::Play() {
  if (Place()) effect->Play();
}

void TrackingEffect::Emit() {
  if (Place()) effect->Emit(1);
}

bool TrackingEffect::Place() const {
  if (!Require(bool(effect), "effect") || !Require(bool(transTrack), "transTrack")) return false;
  effect->transform().position(transTrack->PointToWorld(distPos));
  return true;
}
