#pragma once

#include "enemies/bosses/BossDestruction.h"
#include "enemies/turrets/TurretBattery.h"
#include "runtime/assets/EventList.h"
#include "stage/objects/ObjectCharacter.h"

class BossParameterBase;

/// A part of a boss that can be shot off, with a life, turrets and action lists of its own.
class BossSubWeapon : public ObjectCharacter, public TurretBattery {
 public:
  static void Describe(rt::Type<BossSubWeapon>& type);

  BossSubWeapon() : TurretBattery(static_cast<rt::Component&>(*this)) {}

  rt::Ref<BossAnimator> turretAnimator;
  rt::Ref<BossAnimator> modelAnimator;                       ///< Optional; plays "dead".
  bool isMixLife = true;                                     ///< Its life is part of a BossParameter's.
  float disableDelay = BossDestruction::DEFAULT_DEAD_DELAY;  ///< Seconds it stays after its death motion.
  float upHeight = BossDestruction::DEFAULT_UP_HEIGHT;
  rt::Ref<rt::Object> shiftWidth;
  bool withEffExplosionRotation = true;
  std::vector<shooting::ItemType> dropItems;
  rt::Ref<rt::Transform> transItemDropParent;
  rt::EventList explosionCall;  ///< Invoked once it is hidden.
  int explosionOnlyEffectID = 0;

  void SetParentBoss(rt::Ref<BossParameterBase> boss, int id);
  void CallAnimator(const std::string& animName);
  void CallAnimatorReverse(const std::string& animName);
  /// Starts an action list beside any that run. A part without that list sits the order out.
  void CallShot(int _id, std::shared_ptr<Scriptableobject_Shot> _shotData, rt::Ref<rt::Object> _bulletArea,
                rt::Ref<rt::Object> _lookObj);
  void CallEffect(int _explosionEffId);
  void CallAttackLock() { _isLockAttack = true; }
  void CallAttackUnLock() { _isLockAttack = false; }

  using ObjectCharacter::Explosion;
  void Explosion() override;
  /// A destruction that pays, drops and tells nothing.
  void ExplosionOnly();
  void Resurrection() override;
  /// Shows it again, intact.
  void Revive();

  bool isExplosion() const { return _isExplosion; }
  /// Whether any of the parts is set and not destroyed.
  static bool isAnyStanding(const std::vector<rt::Ref<BossSubWeapon>>& parts);
  bool isLockAttack() const { return _isLockAttack; }
  bool isEndEntry() const { return _isEndEntry; }
  void isEndEntry(bool value) { _isEndEntry = value; }
  float thisLIfe() const { return std::max(life, 0.0F); }

  void Verify() override;
  /// For the content check of a boss that asks for this state.
  void VerifyState(std::string_view state) const;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnRemove() override;

 private:
  bool CanAnimate() const;
  rt::Routine IEDeath();
  rt::Routine IEQuietDeath();
  rt::Routine PlayDeath() const;

  ExplosionAnchor transEffExplosionParent;
  rt::Ref<BossParameterBase> parentBoss;
  int parentBossArrayId = 0;
  bool _isEndEntry = false;
  bool _isExplosion = false;
  bool _isLockAttack = false;
};

/// A collider's object that passes its hits to the character that owns it.
class BossSubWeaponChild : public ObjectCharacter {
 public:
  static void Describe(rt::Type<BossSubWeaponChild>& type);

  rt::Ref<ObjectCharacter> parent;

  void HitShot(const shooting::SHOT& shot, ObjectShot::Parent shooter) override;
  void HitShot(float power, ObjectShot::Parent shooter) override;

  void Verify() override { HasParent(); }

 private:
  bool HasParent() const { return Require(parent && parent.get() != this, "parent"); }
};
