/*
 * Widens a sphere collider along a curve while the particles play, and handles what the sphere
 * touches on the way. Enemy shots are deleted unless they are exempt, and characters other than
 * craft take damage. The list of object numbers lasts for one activation and keeps a second
 * collider of the same object from counting again.
 */
#include "stage/shots/ObjectShot_ExplosionPlayer.h"

#include "core/framework/Common.h"
#include "core/framework/EffectManager.h"
#include "runtime/particles/ParticleSystem.h"
#include "runtime/physics/Collider.h"
#include "stage/objects/ObjectCharacter.h"

namespace {

constexpr float MIN_POWER = 2.5F;

}  // namespace

void ObjectShot_ExplosionPlayer::Describe(rt::Type<ObjectShot_ExplosionPlayer>& type) {
  RT_FIELDS(type, particle, sphColl, curve, hitEffId, maxRadius, shotParent);
}
RT_REGISTER(ObjectShot_ExplosionPlayer);

void ObjectShot_ExplosionPlayer::OnActivate() {
  timer = 0;
  hitObject.clear();
  if (Require(bool(particle), "particle")) moveTime = particle->duration;
  if (Require(bool(sphColl), "sphColl")) sphColl->radius = 0;
}

void ObjectShot_ExplosionPlayer::OnFrame() {
  timer += rt::Time::delta();
  // With the default line and a maxRadius of 4, half of moveTime gives a radius of 2. A moveTime
  // of 0 reads the curve at its end instead of dividing by zero.
  if (sphColl) sphColl->radius = maxRadius * rt::Clamp01(curve.Evaluate(moveTime > 0 ? timer / moveTime : 1));
}

void ObjectShot_ExplosionPlayer::OnContact(rt::Collider& other) {
  const rt::Ref<ObjectBase> touched = other.object().GetInParents<ObjectBase>();
  if (!touched || std::find(hitObject.begin(), hitObject.end(), touched->obj_number()) != hitObject.end())
    return;
  // Noted before the checks below, so an enemy that is invincible at first touch is not hurt later
  // by this blast.
  hitObject.push_back(touched->obj_number());

  const auto showHit = [&] { EffectManager::Call(hitEffId, touched->transform(), false, ShotParent::Enemy); };
  if (const auto shot = touched.As<ObjectShot>()) {
    if (shot->isExplosionNotDelete || shot->shotParent() != ShotParent::Enemy) return;
    showHit();  // While it is still in place: its pool takes it away.
    shot->Delete(true);
  } else if (const auto enemy = touched.As<ObjectCharacter>()) {
    if (enemy->isCraft() || enemy->isInvincible()) return;
    // A share of lifeMax that comes to 1 is raised to 2.5, while one of 4 stays 4.
    enemy->HitShot(std::max(MIN_POWER, enemy->lifeMax * Common::DAT_DEATH_PLAYER_HP_DELTA), shotParent);
    if (!enemy->isInvincible()) showHit();
  }
}
