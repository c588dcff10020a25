/*
 * Decides when a lasting weapon hits and which characters and shots it may hurt.
 */
#include "stage/shots/HitRules.h"

#include "runtime/physics/Collider.h"
#include "stage/objects/ObjectCharacter.h"

bool HitClock::Tick(float interval) {
  constexpr float ROUNDING = 1e-5F;
  if (rt::Time::delta() == 0) return false;
  nowHitTimer += rt::Time::delta();
  if (nowHitTimer < interval - ROUNDING) return false;
  // The surplus is kept, so the pace holds: with an interval of 0.1, a clock at 0.12 hits and goes
  // on from 0.02. One call gives one hit at most.
  nowHitTimer -= interval;
  return true;
}

ObjectCharacter* SideRule::Victim(const rt::Collider& collider, bool isPlayer) {
  ObjectCharacter* character = ObjectCharacter::OfCollider(collider);
  return character && !character->isInvincible() && character->isCraft() != isPlayer ? character : nullptr;
}

bool SideRule::DamageShot(const rt::Collider& collider, bool isPlayer, float power) {
  ObjectShot* shot = collider.object().As<ObjectShot>();
  if (!shot || !shot->isBreakable() || (shot->shotParent() == ShotParent::Enemy) != isPlayer) return false;
  shot->Damage(power, shot->shotParent());
  return true;
}
