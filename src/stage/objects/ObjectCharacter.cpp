/*
 * Runs a character's life from activation to deletion. A hit takes its power off life; a survivor
 * flashes, while a spent character goes through AddScore and Explosion, which pays, releases
 * items, marks it a wreck and hands it to Delete. Activation refills life and joins
 * listEnableChara, and deactivation leaves the list and drops what is still carried. The tints
 * share one set of copied materials, so the last one written in a frame is the one that shows.
 */
#include "stage/objects/ObjectCharacter.h"

#include "core/framework/EffectManager.h"
#include "core/framework/ObjectPoolManager.h"
#include "runtime/physics/Collider.h"
#include "runtime/render/Material.h"
#include "runtime/render/Renderer.h"
#include "stage/craft/Player1.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/objects/Markers.h"
#include "stage/objects/ObjectItem.h"
#include "stage/objects/ObjectItemDrop.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

namespace {

// With a lifeMax of 10, the pulse starts once a hit leaves less than 2.5.
constexpr float CRISIS_LIFE_SHARE = 0.25F;
/// An explosion with this much life left is no kill.
constexpr float SPENT_LIFE = 0.1F;
constexpr float CARRIED_ITEM_INTERVAL = 1;

bool IsTintable(const rt::Material& material) {
  return material.shader &&
         material.shader->name().find(ObjectCharacter::Mat::ShaderName) != std::string_view::npos;
}

}  // namespace

void ObjectCharacter::Describe(rt::Type<ObjectCharacter>& type) {
  type.Extends<ObjectBase>();
  RT_FIELDS(type, transItemGenerator, explosionEffId, explosionDereteDelay, explosionAddScore, lifeMax, life);
  type.Field("isNotHoming", &ObjectCharacter::_isNotHoming);
  type.Field("isInvincible", &ObjectCharacter::_isInvincible);
  // Delete passes the name DeleteEx to CallLater as text, so a renamed method must be changed
  // there too.
  RT_OPERATIONS(type, DeleteEx, Resurrection, PlayMeshEffectDefault);
  type.Operation(
      "Explosion", +[](ObjectCharacter& character) { character.Explosion(); });
}
RT_REGISTER(ObjectCharacter);

bool ObjectCharacter::IsContainsList(rt::Ref<ObjectCharacter> character) {
  return character &&
         std::find(listEnableChara.begin(), listEnableChara.end(), character) != listEnableChara.end();
}

ObjectCharacter* ObjectCharacter::OfCollider(const rt::Collider& collider) {
  // The search ends at the nearest ObjectBase, so one that is no character gives null even if a
  // character stands above it.
  return collider.object().GetInParents<ObjectBase>().As<ObjectCharacter>().get();
}

// Life cycle

void ObjectCharacter::OnCreate() {
  PrepareMaterials();
  SetMaterialColor(meshColorDefault);
}

// Entry i of `sources` is the original of entry i of `listMaterial`, so renderers that share a
// material also share its copy. The copies keep a tint from reaching other users of the original.
void ObjectCharacter::PrepareMaterials() {
  std::vector<std::shared_ptr<rt::Material>> sources;
  const auto ownCopyOf = [&](const std::shared_ptr<rt::Material>& source) {
    const auto known = std::find(sources.begin(), sources.end(), source);
    if (known != sources.end()) return listMaterial[known - sources.begin()];
    sources.push_back(source);
    return listMaterial.emplace_back(source->Copy());
  };

  listMaterial.clear();
  for (const rt::Ref<rt::Renderer> renderer : object().GetAllInChildren<rt::Renderer>(rt::Search::All)) {
    // Renderers below a nested character are left for that character to tint.
    if (renderer->object().GetInParents<ObjectCharacter>().get() != this) continue;
    for (std::shared_ptr<rt::Material>& material : renderer->materials) {
      if (material && IsTintable(*material)) material = ownCopyOf(material);
    }
  }
}

void ObjectCharacter::OnActivate() {
  ObjectBase::OnActivate();
  if (!IsContainsList(this)) listEnableChara.emplace_back(this);
  _enableItemDrop = true;
  // Explosion leaves the character invincible. With isWreck cleared, OnAfterFrame counts that down
  // again and ends it at once if no time is left.
  isWreck = false;
  // Setting oldLife too makes the first minusLift count from full life.
  life = oldLife = lifeMax;
  if (!transItemGenerator.empty()) Start(IEItemGenerate());
}

void ObjectCharacter::OnDeactivate() {
  LeaveList();
  // The pulse may have stopped on red, which the next life would show until its first hit.
  if (std::exchange(isPlayEffCrisis, false)) SetMaterialColor(meshColorDefault);
  // Otherwise IEItemGenerate could go on adding items to a character that is off the field.
  StopRoutines();
  for (const rt::Ref<ObjectItem> item : carriedItems()) item->Delete();
}

void ObjectCharacter::OnRemove() {
  LeaveList();
  StopRoutines();
  listMaterial.clear();
}

void ObjectCharacter::LeaveList() {
  // Entries whose character is gone are swept out along with this one.
  std::erase_if(listEnableChara,
                [this](rt::Ref<ObjectCharacter> entry) { return !entry || entry.get() == this; });
}

void ObjectCharacter::Resurrection() {
  life = lifeMax;
  // This also clears isWreck, so a later explosion can pay again.
  isInvincible(false);
  PlayMeshEffectDefault();
}

void ObjectCharacter::Delete(float delay) {
  // A delay of zero or less deletes within this call, so code after Delete may find the object
  // already inactive.
  if (delay > 0) {
    CallLater("DeleteEx", delay);
  } else {
    DeleteEx();
  }
}

void ObjectCharacter::DeleteEx() {
  // The pool is asked first, so ObjectAntiDelete matters just for objects that are not pooled.
  if (ObjectPoolManager::isCheck(object())) {
    DeleteOther();
    ObjectPoolManager::DeActive(object());
  } else if (object().As<ObjectAntiDelete>()) {
    object().active(false);
  } else {
    object().Destroy();
  }
}

// Hits

void ObjectCharacter::HitShot(const shooting::SHOT& shot, ObjectShot::Parent shooter) {
  // Goes through the virtual overload, so overriding that one covers both kinds of hit.
  HitShot(shot.commons.power, shooter);
}

void ObjectCharacter::HitShot(float power, ObjectShot::Parent shooter) {
  if (_isInvincible) return;
  // A hit outside the play area costs nothing but still shows the flash.
  if (IsExposed()) life -= power;
  if (life > 0) return PlayHitEffects();
  AddScore();
  // Must precede Explosion, whose payment goes by shotType. AddScore above still sees the earlier
  // value.
  shotType = shooter;
  Explosion();
}

bool ObjectCharacter::IsExposed() const {
  if (object().GetInChildren<ObjectDamageMaster>(rt::Search::All)) return true;
  const auto pointer = object().GetInChildren<ObjectDamagePointer>(rt::Search::All);
  const rt::Transform& point = pointer ? pointer->transform() : transform();
  rt::Vec3 seenAt;
  // Just the answer counts here; the projected point is dropped. Without a CameraRect no hit costs
  // life, unless there is a damage master.
  return CameraRect::Instance && CameraRect::Instance->WarldToGamePosition(point.position(), seenAt);
}

void ObjectCharacter::AddExplosionScore(int amount) {
  if (shotType != ObjectShot::Parent::Enemy)
    PlayerInfo::AddScore(shotType == ObjectShot::Parent::Player2, amount);
}

void ObjectCharacter::Explosion(rt::Transform& target) {
  if (!object().activeInScene()) return;
  // Clearing the field explodes a wreck once more, which must not pay again.
  if (!isWreck && explosionAddScore > 0 && life < SPENT_LIFE) AddExplosionScore(explosionAddScore);
  EffectManager::Call(explosionEffId, target, false, ObjectShot::Parent::Enemy);
  // Must come before Delete, because OnDeactivate deletes the items that are still carried.
  ReleaseCarriedItems(target);
  if (const auto* drop = object().As<ObjectItemDrop>(); drop && _enableItemDrop) drop->ItemDrop(target);
  // While isWreck is set, OnAfterFrame leaves the invincibility alone, so it cannot run out before
  // the deletion.
  _isInvincible = isWreck = true;
  Delete(explosionDereteDelay);
}

void ObjectCharacter::isInvincible(bool value) {
  _isInvincible = value;
  if (!value) isWreck = false;
}

void ObjectCharacter::Invincible(float time, bool enableEffect) {
  // A new call replaces the remaining time instead of adding to it: 3 seconds given with 1 left
  // makes 3.
  invincibleTime = time;
  invincibleTimer = 0;
  _isInvincible = true;
  isWreck = false;
  isInvincibleEffect = enableEffect;
  // An earlier blink may have stopped on the vanished colour.
  if (!enableEffect) SetDrawVanish(false);
}

float ObjectCharacter::minusLift() {
  // Overkill is not counted: from 4 down to -2 reports 4, and life itself becomes 0.
  life = std::max(life, 0.0F);
  return std::exchange(oldLife, life) - life;
}

// Items

rt::Ref<ObjectItem> ObjectCharacter::DropItem(shooting::ItemType type, rt::Vec3 direction, float distLength,
                                              float delay) {
  return DropItem(type, direction, transform().position(), distLength, delay);
}

rt::Ref<ObjectItem> ObjectCharacter::DropItem(shooting::ItemType type, rt::Vec3 direction,
                                              rt::Vec3 worldPosition, float distLength, float delay) {
  return ObjectItem::CreateItemObject(PlayField::root(), worldPosition, type, direction, distLength, delay);
}

rt::Routine ObjectCharacter::IEItemGenerate() {
  // Points are filled one after another, so three valid ones get their items after about 1, 2 and
  // 3 seconds. An empty point costs no wait.
  for (std::size_t i = 0; i < transItemGenerator.size(); ++i) {
    const rt::Ref<rt::Transform> point = transItemGenerator[i];
    if (!point) continue;
    co_await rt::Seconds(CARRIED_ITEM_INTERVAL);
    // The point may have gone during the wait.
    if (!point) continue;
    const rt::Ref<ObjectItem> item = DropItem(shooting::ItemType::OptionEnergyS, rt::ZERO, 0, 0);
    if (!item) continue;
    item->transform().SetParent(point, rt::Keep::World);
    item->transform().localPosition(rt::ZERO);
    item->SetDrawTerget(this);
  }
}

std::vector<rt::Ref<ObjectItem>> ObjectCharacter::carriedItems() const {
  std::vector<rt::Ref<ObjectItem>> items;
  for (const rt::Ref<rt::Transform> point : transItemGenerator) {
    if (point)
      point->object().ForEachInChildren<ObjectItem>([&](ObjectItem& item) { items.emplace_back(item); });
  }
  return items;
}

void ObjectCharacter::ReleaseCarriedItems(const rt::Transform& target) {
  for (const rt::Ref<ObjectItem> item : carriedItems()) {
    item->SetDrawTerget(nullptr);
    // The item leaves its carrier before the deletion, and its position is set before its axis,
    // which is aimed from there.
    item->transform().SetParent(PlayField::root(), rt::Keep::Local);
    item->transform().localAngles(rt::ZERO);
    item->transform().position(target.position());
    item->axis(Player1::instance ? GetTargetVector(*item, *Player1::instance)
                                 : ObjectItem::GetDropItemAxis(*item));
    if (!_enableItemDrop) item->Delete();
  }
}

// Tints

void ObjectCharacter::SetMaterialColor(rt::Color color) {
  for (const auto& material : listMaterial) material->color(color);
}

void ObjectCharacter::SetDrawVanish(bool isOn) {
  isPlayEffVanish = isOn;
  SetMaterialColor(isOn ? meshColorVanish : meshColorDefault);
}

void ObjectCharacter::PlayMeshEffectDefault() {
  isPlayEffCrisis = isPlayEffDamage = false;
  SetDrawVanish(false);
}

void ObjectCharacter::PlayMeshEffectCrisis() {
  // The timer restarts only if the pulse was off, so a burst of hits does not hold it on red.
  if (!std::exchange(isPlayEffCrisis, true)) effCrisisTimer = 0;
}

void ObjectCharacter::PlayMeshEffectDamage() {
  if (!std::exchange(isPlayEffDamage, true)) effDamageTimer = 0;
}

void ObjectCharacter::PlayHitEffects() {
  if (life < lifeMax * CRISIS_LIFE_SHARE) PlayMeshEffectCrisis();
  PlayMeshEffectDamage();
}

void ObjectCharacter::OnAfterFrame() {
  // The order ranks the tints: the flash paints over the pulse, and the blink over both.
  if (isPlayEffCrisis) {
    effCrisisTimer += rt::Time::delta();
    SetMaterialColor(
        rt::Lerp(meshColorCrisis, meshColorDefault, rt::Triangle(effCrisisTimer / EffCrisisTime, 1)));
  }
  if (isPlayEffDamage) {
    effDamageTimer += rt::Time::delta();
    // The flag falls before the colour is written, so the frame that ends the flash still sets its
    // closing colour.
    isPlayEffDamage = effDamageTimer < EffDamageTime;
    SetMaterialColor(rt::Lerp(meshColorDamage, meshColorDefault, effDamageTimer / EffDamageTime));
  }
  if (_isInvincible && !isWreck) UpdateInvincibility();
}

void ObjectCharacter::UpdateInvincibility() {
  // Tested before the frame's time is added, so a time of 0 ends at the first update.
  if (invincibleTimer >= invincibleTime) {
    SetDrawVanish(false);
    _isInvincible = false;
    invincibleTimer = 0;
  } else if (isInvincibleEffect) {
    // Flips every frame, which makes the blink.
    SetDrawVanish(!isPlayEffVanish);
  }
  invincibleTimer += rt::Time::delta();
}
