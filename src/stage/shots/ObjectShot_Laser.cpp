/*
 * Casts a beam's rays at a fixed interval and deals damage to what they meet. On a tick, OnFrame
 * empties listHit, lets Cast gather the hits of the main ray and the further ones, and then passes
 * them to Hit one by one. Between ticks nothing is cast.
 */
#include "stage/shots/ObjectShot_Laser.h"

#include "core/framework/EffectManager.h"
#include "core/framework/Raycaster.h"
#include "core/sound/SoundChecks.h"
#include "core/sound/SoundManager.h"
#include "runtime/physics/Collider.h"
#include "stage/objects/ObjectCharacter.h"

void ObjectShot_Laser::Describe(rt::Type<ObjectShot_Laser>& type) {
  type.Extends<ObjectBase>();
  RT_FIELDS(type, raycaster, raycasters, isPlayer, power, hitTimer, effHitId, shotP, soundName);
}
RT_REGISTER(ObjectShot_Laser);

void ObjectShot_Laser::Verify() { SoundChecks::RequireEffect(*this, soundName); }

void ObjectShot_Laser::OnActivate() {
  ObjectBase::OnActivate();
  isSound = false;
  clock.Prime(hitTimer);
}

void ObjectShot_Laser::OnFrame() {
  if (!std::exchange(isSound, true) && !soundName.empty()) SoundManager::CallSE(soundName);
  if (!clock.Tick(hitTimer)) return;

  listHit.clear();
  Cast(raycaster);
  for (const rt::Ref<Raycaster> ray : raycasters) Cast(ray);
  // Hits are dealt after all rays are cast, so no ray is affected by damage from another. A
  // collider crossed by two rays is in the list twice and goes through Hit twice.
  for (const rt::RayHit& hit : listHit) Hit(hit);
}

void ObjectShot_Laser::Cast(rt::Ref<Raycaster> ray) {
  if (!ray) return;
  for (const rt::RayHit& hit : ray->RaycastAll()) listHit.push_back(hit);
}

void ObjectShot_Laser::Hit(const rt::RayHit& hit) const {
  // An earlier ray may already have finished it off.
  if (!hit.collider || !hit.collider->isLive()) return;
  if (ObjectCharacter* victim = SideRule::Victim(*hit.collider, isPlayer)) {
    victim->HitShot(power, shotP);
  } else if (!SideRule::DamageShot(*hit.collider, isPlayer, power)) {
    // What is neither a victim nor a shot that takes damage gets no hit effect.
    return;
  }
  EffectManager::Call(effHitId, hit.point, rt::ZERO, rt::ONE);
}
