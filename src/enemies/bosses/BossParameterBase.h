#pragma once

#include <string>
#include <vector>

#include "enemies/turrets/TurretBattery.h"
#include "stage/objects/ObjectCharacter.h"

class BossAnimation;
class BossAnimator;
class BossExplosionAttack;
class BossIndependentWeapon;
class BossOptionUnitManager;
class BossSubWeapon;
class StageManager;
namespace BossChecks {
struct Event;
}

/// What every boss shares. The stage drives its life cycle, and the events of its clips drive the fight.
/// Its first child is its model. See docs/content/bosses.md.
class BossParameterBase : public ObjectCharacter, public TurretBattery {
 public:
  static void Describe(rt::Type<BossParameterBase>& type);

  BossParameterBase() : TurretBattery(static_cast<rt::Component&>(*this)) {}

  rt::Ref<StageManager> s_manager;  ///< The loaded stage when not set.
  rt::Ref<BossAnimator> ModelMotion;
  rt::Ref<BossAnimator> ModelMove;
  rt::Ref<BossAnimator> ModelTurret;
  int modelLayer = 0;
  int Transformer = 50;  ///< The life below which a BossParameter takes its second form.
  std::vector<rt::Ref<BossSubWeapon>> subWeaponS;
  bool isSubWeaponAutoRevival = false;
  float subWeaponAutoRevivalTime = 10;
  std::string subWeaponAutoRevivalAnim;
  bool isSubTogetherExplosion = false;
  std::vector<rt::Ref<BossIndependentWeapon>> indepWeapon;
  std::vector<rt::Ref<BossAnimation>> bossSubAnimations;
  rt::Ref<BossOptionUnitManager> opManager;
  rt::Ref<BossExplosionAttack> bossExAtk;
  bool isRelative = false;  ///< The entry starts at `startPosition` and `startRotate`.
  rt::Vec3 startPosition;
  rt::Vec3 startRotate;
  std::vector<rt::Ref<rt::Collider>> ColloderList;
  rt::Ref<rt::Object> blasting;  ///< The wreck.
  std::vector<rt::Ref<rt::Object>> ExplosionHideObj;
  bool isShotWait = false;  ///< The motion and move animators hold still while an action list plays.
  bool isInitEnable = true;
  bool isFunctionWait = false;     ///< The death waits for AnimatorCallEndDead.
  bool NoneStopExplosion = false;  ///< The stage's schedule and fades go on while this boss explodes.
  rt::Ref<StageManager> manager;   ///< Unused.
  rt::Vec3 lookLock = rt::UP;      ///< Unused.

  // For the stage
  void CallEntry();
  void CallStart();
  void CallEnd();
  void Skipframe();
  bool isAnimation() const;
  void SetAnimationMoveSpeed(float speed);

  bool isExplosion() const { return _isExplosion; }
  bool isEndEntry() const { return _isEndEntry; }
  bool isTransformer() const { return _isTransformer; }
  rt::Ref<StageManager> stage() const;

  /// Starts the countdown to that part's revival.
  void OnExplotionSubWeapon(int id);

  // Events: the life cycle
  void AnimatorCallStartEntry();
  void AnimatorCallEndEntry();
  void AnimatorCallEndEntryMBoss();
  void AnimatorCallEndDead();
  void AnimatorCallInvincibleON();
  void AnimatorCallInvincibleOFF();
  void AnimatorCallEffective(int effectID);
  void AnimatorCallFadeIN(int speed);
  void AnimtorCallFadeOUT(int speed);

  // Events: the animators
  void AnimatorPlay(const std::string& animName);
  void AnimatorCallModelMotion(const std::string& animationName);
  void AnimatorCallModelReverseMotion(const std::string& animationName);
  void AnimatorCallTurretModel(const std::string& animationName);
  /// These two take indexes into `bossSubAnimations`: "0,2".
  void AnimatorCallSubModelMotion(const std::string& animationName);
  void AnimatorCallSubModelReverseMotion(const std::string& animationName);
  void AnimatorCallChangeModelLayer(int _layer);
  void AnimatorModelMotionPause();
  void AnimatorMovePause();
  void AnimatorPause();

  // Events: the turrets
  void CallBullet(int id);
  void CallBullets(const std::string& ids);
  void CallBulletBreakSubWeapon(int id);
  /// "turret:pattern:bullet:wait:", several joined by commas. A value counts only with a colon after it.
  void AnimatorCallShot(const std::string& shotStr);
  void AnimatorIsShotWaitOn();
  void AnimatorIsShotWaitOff();

  // Events: the parts
  void AnimatorCallSubWeapon(const std::string& animName);
  void AnimatorCallSubWeaponReverse(const std::string& animName);
  void AnimatorCallSubWeaponReturn(const std::string& animName);
  void AnimatorCallSubWeaponShot(int id);
  void AnimatorCallSubWeaponShotToDelay(const std::string& intId_comma_floatDelay);

  // Events: the option pods
  void AnimatorCallOptionCheck(const std::string& animName);
  void AnimatorCallOptionPlay();
  void AnimatorCallOptionLaser();
  rt::Routine AnimatorCallWaitMotionWithOptionLaser();

  void Verify() override;

 protected:
  enum class Transformation { None, UnderWay, Done };

  virtual void Call_Start() {}
  virtual void Call_End() {}
  virtual void Call_Entry() {}
  virtual void AnimatorReset();

  /// For the content check: the argument of one event in the clips that reach this boss.
  virtual void VerifyEvent(const BossChecks::Event& event) const;

  void EnableColliders(bool isEnabled) const;
  void WakeAnimators() const;
  void ResumeAnimators() const;
  void StopActionList();
  void WakeParts() const;
  bool isAnyPartActive() const;

  // The pieces from which each kind puts its destruction together.
  void DestroyPartsTogether(void (BossSubWeapon::*destroy)(), bool keepsDrops = false) const;
  void StopWeapons() const;
  static void RefreshField(bool isShotSeared = true);
  bool isShotDown() const;
  void PayIfShotDown() const;
  void ShowModel(bool isShown) const;
  void DisableAnimators() const;
  rt::Routine WaitForDeadEvent() const;
  rt::Routine HideModelAndLinger() const;
  rt::Routine SwapInWreck() const;
  /// Either the stage goes to its next phase or the boss is hidden.
  void Retire(bool movesStageOn) const;

  bool _isExplosion = false;
  bool _isEndEntry = false;
  bool _isTransformer = false;
  Transformation isAnimationTransFormer = Transformation::None;
  bool isDeadFuncrionEnd = false;

 private:
  bool IsListCutShort() const override { return _isExplosion; }
  bool PassesFormFilter(unsigned shotSeek) const override;
  bool RestsAnExtraFrame() const override { return false; }

  void RequestOnMoveAndMotion(std::string_view state) const;
  std::vector<rt::Ref<BossAnimation>> SubAnimations(std::string_view indexes) const;
  void VerifyDirectShots(std::string_view shotStr) const;
  void VerifyPartsEvent(const BossChecks::Event& event) const;
  rt::Routine IECallBullet(int id);
  rt::Routine IEReviveParts();
  rt::Routine IEFirePartsInTurn(int id, float delay);

  rt::RoutineHandle revival;
  std::vector<float> subWeaponAutoRevivalCooltime;  ///< Seconds left for each part; idle unless above 0.
};
