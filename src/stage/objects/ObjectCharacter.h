#pragma once

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "stage/objects/ObjectBase.h"
#include "stage/shots/ObjectShot.h"

namespace rt {
class Material;
}
class ObjectItem;

/// Anything that has life: the craft, enemies, bosses and their parts. It takes hits, flashes, explodes, pays
/// its score, drops items and goes back to its pool.
class ObjectCharacter : public ObjectBase {
 public:
  struct Mat {
    /// Only materials whose shader's name contains this are tinted.
    static constexpr std::string_view ShaderName = "Action Character";
  };

  static constexpr rt::Color meshColorDefault{0, 0, 0, 1};
  static constexpr rt::Color meshColorDamage{1, 1, 1, 1};
  static constexpr rt::Color meshColorCrisis{1, 0, 0, 1};
  static constexpr rt::Color meshColorVanish{0, 0, 0, 0};
  static constexpr float EffDamageTime = 0.05F;  ///< Seconds of the hit flash.
  static constexpr float EffCrisisTime = 0.25F;  ///< Half a period of the low-life pulse.
  /// For Invincible: until the next call.
  static constexpr float FOREVER = std::numeric_limits<float>::max();

  /// Every active character, in the order of activation.
  static inline auto& listEnableChara = rt::Static<std::vector<rt::Ref<ObjectCharacter>>>();

  static void Describe(rt::Type<ObjectCharacter>& type);

  std::vector<rt::Ref<rt::Transform>> transItemGenerator;  ///< Points that each carry an item.
  int explosionEffId = 0;
  float explosionDereteDelay = 0;  ///< Seconds from the explosion to the deletion.
  int explosionAddScore = 0;
  float lifeMax = 10;
  float life = 10;

  float oldLife = 0;                                        ///< The life at the last call of minusLift.
  ObjectShot::Parent shotType = ObjectShot::Parent::Enemy;  ///< Whose shot destroyed it.

  static bool IsContainsList(rt::Ref<ObjectCharacter> character);
  /// The character that a collider belongs to: the nearest ObjectBase at or above it, if that is one.
  static ObjectCharacter* OfCollider(const rt::Collider& collider);

  /// Whether this is a player's craft.
  virtual bool isCraft() const { return false; }

  bool isInvincible() const { return _isInvincible; }
  /// Lasts only for what is left of the time last given to Invincible.
  void isInvincible(bool value);
  bool enableItemDrop() const { return _enableItemDrop; }
  void enableItemDrop(bool value) { _enableItemDrop = value; }
  bool isNotHoming() const { return _isNotHoming; }
  void isNotHoming(bool value) { _isNotHoming = value; }

  virtual void HitShot(const shooting::SHOT& shot, ObjectShot::Parent shooter);
  virtual void HitShot(float power, ObjectShot::Parent shooter);
  /// Runs when a hit takes the last of its life, before the explosion.
  virtual void AddScore() {}
  /// Pays the player whose shot destroyed it.
  virtual void AddExplosionScore(int amount);
  virtual void Explosion() { Explosion(transform()); }
  /// Pays, shows the effect at `target`, lets its items go and deletes it. It takes no hit from then on.
  virtual void Explosion(rt::Transform& target);
  virtual void Resurrection();
  /// With `enableEffect` it blinks meanwhile.
  virtual void Invincible(float time, bool enableEffect);

  virtual void Delete(float delay);
  /// Runs just before it returns to its pool.
  virtual void DeleteOther() {}
  /// Takes it off the field now, without an explosion.
  void DeleteEx();

  virtual rt::Ref<ObjectItem> DropItem(shooting::ItemType type, rt::Vec3 direction, float distLength,
                                       float delay);
  virtual rt::Ref<ObjectItem> DropItem(shooting::ItemType type, rt::Vec3 direction, rt::Vec3 worldPosition,
                                       float distLength, float delay);

  /// The life lost since the last call.
  float minusLift();

  void PlayMeshEffectDefault();
  void PlayMeshEffectCrisis();
  void PlayMeshEffectDamage();
  void SetDrawVanish(bool isOn);
  void SetMaterialColor(rt::Color color);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnAfterFrame() override;
  void OnDeactivate() override;
  void OnRemove() override;

  virtual rt::Routine IEItemGenerate();

  /// Whether a hit costs life here: with a damage master always, otherwise only inside the play area.
  bool IsExposed() const;
  /// The flash of a hit that it survives, and the pulse when little life is left.
  void PlayHitEffects();
  /// Lets the carried items fly off from `target`, or deletes them while drops are off.
  void ReleaseCarriedItems(const rt::Transform& target);

  std::vector<std::shared_ptr<rt::Material>> listMaterial;  ///< Its own copies, which carry the tint.
  bool isInvincibleEffect = false;
  float invincibleTime = 0;
  float invincibleTimer = 0;
  float effCrisisTimer = 0;
  float effDamageTimer = 0;
  bool isPlayEffDamage = false;
  bool isPlayEffCrisis = false;
  bool isPlayEffVanish = false;

 private:
  void PrepareMaterials();
  void LeaveList();
  std::vector<rt::Ref<ObjectItem>> carriedItems() const;
  void UpdateInvincibility();

  bool _isNotHoming = false;
  bool _isInvincible = false;
  bool _enableItemDrop = true;
  bool isWreck = false;  ///< It has exploded and waits for its deletion.
};
