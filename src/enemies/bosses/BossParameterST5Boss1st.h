#pragma once

#include "enemies/bosses/BossDestruction.h"
#include "enemies/bosses/BossParameterBase.h"

namespace rt {
class Animator;
}

/// A walker whose legs, body and arms have animators of their own, and whose arms can be knocked out.
class BossParameterST5Boss1st : public BossParameterBase {
 public:
  static void Describe(rt::Type<BossParameterST5Boss1st>& type);

  rt::Ref<rt::Animator> legAnimator;
  rt::Ref<rt::Animator> BodyAnimator;
  rt::Ref<rt::Animator> leftArm;
  rt::Ref<rt::Animator> rightArm;
  std::vector<rt::Ref<rt::Object>> switchObject1;  ///< Hidden after the death motion.
  std::vector<rt::Ref<rt::Object>> switchObject2;  ///< Shown then.
  float delayAnimDead = BossDestruction::DEFAULT_DEAD_DELAY;
  float delayNextScene = 0;
  bool isDisableDeadEnd = false;
  bool isSkipDeadWait = false;
  bool isCameraShakeInExplosion = false;
  rt::Ref<rt::Transform> explosionEffParent;  ///< Unused.
  float upHeight = BossDestruction::DEFAULT_UP_HEIGHT;
  rt::Ref<rt::Object> shiftWidth;  ///< The anchor stays at the world's origin, so this places the effect.
  bool isExplosionSkipStage = true;
  int explosionOnlyEffectID = 0;
  rt::Ref<rt::Object> explosionDisableLeftArm;  ///< Active while that arm is intact.
  rt::Ref<rt::Object> explosionDisableRightArm;
  bool isExplosionStopBossSE = true;

  using ObjectCharacter::Explosion;
  void Explosion() override;
  /// A destruction that pays nothing for the boss itself.
  void ExplosionOnly();

  // For each limb: play a state, play it backwards, and toggle a pause.
  void ST5LegAnim(const std::string& animName) { Play(legs(), animName, FORWARDS); }
  void ST5LegAnimR(const std::string& animName) { Play(legs(), animName, BACKWARDS); }
  void ST5LegPause() { TogglePause(legs()); }
  void ST5BodyAnim(const std::string& animName) { Play(body(), animName, FORWARDS); }
  void ST5BodyAnimR(const std::string& animName) { Play(body(), animName, BACKWARDS); }
  void ST5BodyPause() { TogglePause(body()); }
  void ST5LeftArmAnim(const std::string& animName) { Play(left(), animName, FORWARDS); }
  void ST5LeftArmAnimR(const std::string& animName) { Play(left(), animName, BACKWARDS); }
  void ST5LeftArmPause() { TogglePause(left()); }
  void ST5RightArmAnim(const std::string& animName) { Play(right(), animName, FORWARDS); }
  void ST5RightArmAnimR(const std::string& animName) { Play(right(), animName, BACKWARDS); }
  void ST5RightArmPause() { TogglePause(right()); }
  void ST5ArmsAnim(const std::string& animName);
  void STArmsAnimR(const std::string& animName);
  void ST5ArmsPause();

  void ST5SubExplosionLeftArm();
  void ST5SubExplosionRightArm();
  /// Starts that action list once both arms are out.
  void ST5SubWeaponCheckShot(int bulletID);

 protected:
  void OnCreate() override;
  void OnRemove() override;
  void VerifyEvent(const BossChecks::Event& event) const override;

 private:
  static constexpr float FORWARDS = 1;
  static constexpr float BACKWARDS = -1;

  struct Limb {
    std::string_view field;
    rt::Ref<rt::Animator> animator;
    bool& isPause;
    float& direction;
  };

  Limb legs() { return {"legAnimator", legAnimator, isLegPause, legDirection}; }
  Limb body() { return {"BodyAnimator", BodyAnimator, isBodyPause, bodyDirection}; }
  Limb left() { return {"leftArm", leftArm, isLeftArm, leftArmDirection}; }
  Limb right() { return {"rightArm", rightArm, isRightArm, rightArmDirection}; }

  void Play(Limb limb, const std::string& animName, float direction);
  void TogglePause(Limb limb) const;
  static rt::Routine IEPlay(rt::Ref<rt::Animator> animator, std::string animName, float direction);
  rt::Routine IEDeath(bool isQuiet);

  ExplosionAnchor transEffExplosionParent;
  bool isLegPause = false;
  bool isBodyPause = false;
  bool isLeftArm = false;
  bool isRightArm = false;
  float legDirection = 0;
  float bodyDirection = 0;
  float leftArmDirection = 0;
  float rightArmDirection = 0;
};
