/*
 * Runs a blast that hurts characters through two contact paths, one on entry and one on a
 * repeating tick, and deletes itself once its particles' duration has passed. Both paths end in
 * Hit, with separate lists of the characters already struck.
 */
#include "stage/shots/ObjectShot_ExplosionMissile.h"

#include "core/sound/SoundManager.h"
#include "runtime/particles/ParticleSystem.h"
#include "stage/objects/ObjectCharacter.h"

void ObjectShot_ExplosionMissile::Describe(rt::Type<ObjectShot_ExplosionMissile>& type) {
  type.Extends<ObjectShot>();
  RT_FIELDS(type, powerEnter, powerStay, hitTimer, isPlayerShot, shotP);
}
RT_REGISTER(ObjectShot_ExplosionMissile);

void ObjectShot_ExplosionMissile::OnActivate() {
  ObjectShot::OnActivate();
  isSound = isHit = false;
  clock.Reset();
  listHitFirst.clear();
  listHitCombo.clear();
  TakeOwner();
  if (const auto particle = object().GetInChildren<rt::ParticleSystem>(rt::Search::All))
    Start(IEDeleteAfter(particle->duration));
}

rt::Routine ObjectShot_ExplosionMissile::IEDeleteAfter(float seconds) {
  co_await rt::Seconds(seconds);
  Delete(true);
}

// The base flight is not called, so the blast stays put. A tick's isHit holds until the next
// OnFrame, which lets the contacts in between see it.
void ObjectShot_ExplosionMissile::OnFrame() {
  TakeOwner();
  if (!std::exchange(isSound, true) && !shotSE.empty()) SoundManager::CallSE(shotSE);
  isHit = clock.Tick(hitTimer);
  if (isHit) listHitCombo.clear();
}

void ObjectShot_ExplosionMissile::OnContactStay(rt::Collider& other) {
  if (isHit) Hit(other, powerStay, listHitCombo);
}

void ObjectShot_ExplosionMissile::Hit(const rt::Collider& other, float power, ObjectNumbers& alreadyHit) {
  TakeOwner();
  ObjectCharacter* victim = SideRule::Victim(other, shotParent() != Parent::Enemy);
  if (!victim) return;
  // Craft are never listed, so each of their contacts reaches HitShot; other characters count once
  // per list, however many colliders they have.
  if (!victim->isCraft()) {
    if (std::find(alreadyHit.begin(), alreadyHit.end(), victim->obj_number()) != alreadyHit.end()) return;
    alreadyHit.push_back(victim->obj_number());
  }
  victim->HitShot(power, shotParent());
}
