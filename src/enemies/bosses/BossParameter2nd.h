#pragma once

#include "enemies/bosses/BossDestruction.h"
#include "enemies/bosses/BossParameterBase.h"
#include "enemies/bosses/GenericList.h"

namespace rt {
class Animator;
}

/// A stage's last boss. Its life is a row of bars, it picks its attacks at random, transforms when its first
/// bar breaks, and destroys itself when its attacks run out. Either end clears the stage.
class BossParameter2nd : public BossParameterBase {
 public:
  template <class T>
  using GenericInspecter = ::GenericInspecter<T>;
  using GenericList = ::GenericList;

  static void Describe(rt::Type<BossParameter2nd>& type);

  std::vector<float> lifeList;
  bool isSalfRandom = true;  ///< It runs the free move, the transformation and the stage's boss timer.
  int animationCnt = 10;     ///< Attacks before it ends the fight on its own.
  std::vector<GenericList> animationIDList;  ///< Lists of attacks: states of the move animator.
  std::string downAnimationName;             ///< The transformation.
  std::string lastAttackAnimationName;       ///< When set, it does not destroy itself.
  rt::Ref<rt::Animator> mainAnimator;        ///< Stopped for the fight; the free move moves its object.
  rt::Vec3 downMaxPos;                       ///< Where the free move stops on each axis; 0 is nowhere.
  bool isReplayJustbeforeDead = false;
  float delayAnimDead = BossDestruction::DEFAULT_DEAD_DELAY;
  float delayClear = 0;  ///< Seconds from the start of the death motion to the clear.
  bool isCameraShakeInExplosion = true;
  rt::Ref<rt::Transform> explosionEffParent;
  float upHeight = BossDestruction::DEFAULT_UP_HEIGHT;
  rt::Ref<rt::Object> shiftWidth;
  bool isDisableObjectDeadEnd = false;
  bool isExplosionStopBossSE = true;

  // The transformation
  bool isRefreshInTransformer = false;
  bool isCameraShakeInTransformer = false;
  int transformerEffectId = 0;  ///< `explosionEffId` when 0.
  std::vector<shooting::ItemType> dropItems;
  int downAddScore = 0;
  rt::Ref<rt::Transform> transItemDropParent;

  using ObjectCharacter::Explosion;
  using ObjectCharacter::HitShot;
  void HitShot(float power, ObjectShot::Parent shooter) override;
  void Explosion() override;

  // Events. With `isUpdateState` the next list of attacks takes over.
  void AnimatorCallStart() { CallNewAnimation(); }
  void CallNewAnimation();
  void AnimatorCallEnd(bool isUpdateState);
  void CallNewAnimationDown(bool isUpdateState);
  void AnimatorCheckSubWeaponAlive(bool isUpdateState);
  /// Also counts that many attacks as played.
  void AnimatorCallSetAnimationIdList(int value);
  /// Whole units a second, each followed by a comma: "0,-5,".
  void AnimatorCallMoveStart(const std::string& posstr);
  void AnimatorCallMoveStop();
  void AnimatorCallMaxMove(const std::string& pos);
  void AnimatorCallSkipHP();

  void Verify() override;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void Call_Entry() override;
  void Call_Start() override;
  void VerifyEvent(const BossChecks::Event& event) const override;

 private:
  bool hasBarLeft() const { return lifeListIndex < lifeList.size(); }
  float SumOfBars() const;
  bool BreakBar();
  void SelectNextList();
  bool RequireAttacks(int list) const;
  void StopFreeMove();
  void MoveFreely();
  void Transform();
  void PlayEffect(int id) const;
  void BlowUp();
  rt::Routine IEDeath();
  rt::Routine IESelfDestruction();
  rt::Routine WaitForDeadTime() const;
  rt::Routine ClearStage() const;
  rt::Routine LeaveWreck() const;

  std::size_t lifeListIndex = 0;
  int selectAnimationIDList = 0;
  int inPlayAnimation = 0;
  bool isNoneAnimatorMove = false;
  rt::Vec3 movePos;
};
