/*
 * Turns effect ids into placed objects and caches shaders by name. The public calls go through
 * Spawn, which looks up the prefab, takes a pooled or fresh copy and attaches it to a parent; the
 * caller then sets position, scale and rotation. Call uses the shared viewParent, by way of
 * SpawnInView, while CallWithBoss attaches to the boss part itself. A null from Spawn ends the
 * call quietly.
 */
#include "core/framework/EffectManager.h"

#include <map>
#include <string>

#include "core/data/Scriptableobject_Particle.h"
#include "core/framework/ObjectPoolManager.h"
#include "runtime/render/Shader.h"
#include "stage/effects/AutoDeleteParticle.h"
#include "stage/shots/ObjectShot_ExplosionMissile.h"
#include "stage/shots/ObjectShot_ExplosionPlayer.h"

namespace {

/// Lifts a bullet's effect over whatever it hit.
constexpr rt::Vec3 BULLET_LIFT{0, 5, -1};
/// Lays an effect into the plane of play.
constexpr rt::Vec3 FLAT_ANGLES{90, 0, 0};

// The transparent comparison lets ShaderFind search with a string_view without building a string.
auto& shaderList = rt::Static<std::map<std::string, std::shared_ptr<rt::Shader>, std::less<>>>();

/// An active copy of the effect below `parent`, or null.
rt::Transform* Spawn(int id, rt::Ref<rt::Transform> parent) {
  const rt::Ref<EffectManager> manager = EffectManager::Instance;
  if (!manager || !manager->particleList) return nullptr;
  const rt::Ref<rt::Object> prefab = manager->particleList->GetEffectObject(id);
  if (!prefab) return nullptr;

  // Only an effect that frees itself ever returns to a pool.
  const rt::Ref<rt::Object> effect =
      prefab->As<AutoDeleteParticle>() ? ObjectPoolManager::GetObject(prefab) : prefab->Copy();
  if (!effect) return nullptr;
  effect->active(true);
  // Keeps the copy's local values under the new parent, so callers must set the placement after
  // this, not before.
  effect->transform().SetParent(parent, rt::Keep::Local);
  return &effect->transform();
}

rt::Transform* SpawnInView(int id, rt::Vec3 position, rt::Vec3 scale, bool isBullet) {
  // The manager is tested here as well as in Spawn, because viewParent is read from it before
  // Spawn runs.
  rt::Transform* effect = EffectManager::Instance ? Spawn(id, EffectManager::Instance->viewParent) : nullptr;
  if (!effect) return nullptr;
  // A bullet's effect for a hit at (10, 0, 3) appears at (10, 5, 2).
  effect->position(isBullet ? position + BULLET_LIFT : position);
  effect->localScale(scale);
  return effect;
}

}  // namespace

void EffectManager::Describe(rt::Type<EffectManager>& type) {
  RT_FIELDS(type, particleList, viewParent, loadShader);
}
RT_REGISTER(EffectManager);

void EffectManager::OnCreate() {
  Singleton::OnCreate();
  for (const std::shared_ptr<rt::Shader>& shader : loadShader) {
    // The first shader under a name stays; emplace does not replace an entry.
    if (shader) shaderList.emplace(shader->name(), shader);
  }
}

void EffectManager::Call(int id, const rt::Transform& source, bool isBullet, ShotParent owner) {
  rt::Transform* effect = SpawnInView(id, source.position(), source.localScale(), isBullet);
  if (!effect) return;
  // A bullet's effect takes its turn from the source. Other effects lie flat, however the source
  // is turned.
  if (isBullet) {
    effect->rotation(source.localRotation());
  } else {
    effect->localRotation(rt::FromEuler(FLAT_ANGLES));
  }

  // On the copy, since a pooled one may have served the other player before.
  if (auto* blast = effect->object().As<ObjectShot_ExplosionPlayer>()) blast->shotParent = owner;
  if (auto* blast = effect->object().As<ObjectShot_ExplosionMissile>()) blast->shotP = owner;
}

void EffectManager::Call(int id, rt::Vec3 position, rt::Vec3 angles, rt::Vec3 scale, bool isBullet) {
  if (rt::Transform* effect = SpawnInView(id, position, scale, isBullet)) effect->localAngles(angles);
}

void EffectManager::CallWithBoss(int id, rt::Transform& part, float height, bool withRotation) {
  CallWithBoss(id, part, rt::UP * height, withRotation);
}

void EffectManager::CallWithBoss(int id, rt::Transform& part, rt::Vec3 offset, bool withRotation) {
  rt::Transform* effect = Spawn(id, part);
  if (!effect) return;
  // Set after attaching, so the effect starts at this world position and then follows the part as
  // it moves.
  effect->position(part.position() + offset);
  effect->localScale(part.localScale());
  // Without withRotation the effect has no turn of its own, but it still inherits the part's.
  effect->localRotation(withRotation ? part.localRotation() : rt::Quat());
}

void EffectManager::SetViewParent(rt::Object& object) {
  if (Instance) Instance->viewParent = object.transform();
}

std::shared_ptr<rt::Shader> EffectManager::ShaderFind(std::string_view name) {
  auto entry = shaderList.find(name);
  // A failed search is stored as well, so later calls for that name get none without searching
  // again.
  if (entry == shaderList.end()) entry = shaderList.emplace(name, rt::Shader::Find(name)).first;
  return entry->second;
}
