#pragma once

#include "enemies/bosses/BossDestruction.h"
#include "enemies/bosses/GenericList.h"
#include "enemies/turrets/TurretBattery.h"
#include "runtime/assets/EventList.h"
#include "stage/objects/ObjectCharacter.h"

class BossParameterBase;

/// A drone or detached gun of a boss. Once started, the events of its own clips drive it.
class BossIndependentWeapon : public ObjectCharacter, public TurretBattery {
 public:
  static void Describe(rt::Type<BossIndependentWeapon>& type);

  BossIndependentWeapon() : TurretBattery(static_cast<rt::Component&>(*this)) {}

  rt::Ref<BossAnimator> animatorSeque;
  rt::Ref<BossAnimator> animatorModel;  ///< Optional.
  rt::Ref<BossParameterBase> parentBoss;
  std::vector<GenericList> patternList;  ///< Used in turn; each offers states to pick from.
  rt::EventList onExplosion;             ///< Invoked when it is destroyed or leaves the screen.
  std::vector<rt::EventList> onAnimatorFunc;
  std::vector<shooting::ItemType> dropItems;
  rt::Ref<rt::Transform> transItemDropParent;
  float upHeight = BossDestruction::DEFAULT_UP_HEIGHT;
  bool isDeleteDelayWithDeadMotion = true;  ///< It stays for its state "dead", not `explosionDereteDelay`.
  rt::Ref<rt::Transform> transEffExplosionBase;
  bool withEffExplosionRotation = true;
  bool deleteToScreenOut = false;
  float deleteScreenBorder = 1;
  std::string screenOutAnimName;  ///< Played while it is beyond the border but still seen.
  bool explosionRefresh = false;  ///< Its destruction clears the field.

  void SetParentBoss(rt::Ref<BossParameterBase> boss) { parentBoss = boss; }
  void IwAnimatorStart();
  void IwAnimatorCall(const std::string& animName);
  void IwAnimatorCall_Seque(const std::string& animName);
  void IwAnimatorCall_Model(const std::string& animName);
  /// Plays it backwards on the model, in play or not, and does not count as putting the weapon in play.
  void IwAnimatorCall_Model_Reverse(const std::string& animName);
  /// The next pattern, after a random time between the numbers of the text: "0.5,2".
  void IwAnimatorCall_Pattern(const std::string& delayTimeSplit);
  void IwAnimatorCall_Pattern_Ex();
  void IwAnimatorFunc(int id);
  /// Starts an action list beside any that run.
  void IwAnimatorShot(int id);
  void CallExplosionEffect(int _explosionEffId);
  void CallExplosionMessage() { onExplosion.Invoke(*this); }

  using ObjectCharacter::Explosion;
  void Explosion() override;
  bool isExplosion() const { return _isExplosion; }

  void Verify() override;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnVisible() override { isVisible = true; }
  void OnInvisible() override;
  void OnRemove() override;

 private:
  bool isInPlay() const { return object().activeInScene() && !_isExplosion; }
  bool RequirePattern(int id) const;
  void VerifyState(std::string_view state) const;
  void Vanish();
  rt::Routine IEDeath();

  ExplosionAnchor transEffExplosionParent;
  int patternId = 0;
  bool _isExplosion = false;
  bool isActiveAnim = false;
  bool isVisible = false;
  bool hasLeftView = false;  ///< `screenOutAnimName` no longer counts in this life.
};
