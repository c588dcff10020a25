#pragma once

#include "enemies/bosses/BossDestruction.h"
#include "enemies/bosses/BossParameterBase.h"

class ObjectItemDrop;

/// The common boss. Its life may include that of its parts, it takes its second form below `Transformer`,
/// and its destruction moves the stage on.
class BossParameter : public BossParameterBase {
 public:
  enum class MoveAnimationMoveType { None, Addtive, Moveing };

  static void Describe(rt::Type<BossParameter>& type);

  std::vector<rt::Ref<rt::Object>> switchObject1;  ///< Hidden after the death motion.
  std::vector<rt::Ref<rt::Object>> switchObject2;  ///< Shown then.
  float delayAnimDead = BossDestruction::DEFAULT_DEAD_DELAY;
  float delayNextScene = 0;       ///< Seconds from the end of the death motion to the wreck.
  bool isDisableDeadEnd = false;  ///< The animators stop after the death motion.
  bool isSkipDeadWait = false;
  bool isDisableObjectDeadEnd = false;      ///< The model is hidden shortly before the end.
  bool isDisableObjectDeadEndFast = false;  ///< It is hidden right after the death motion instead.
  bool isCameraShakeInExplosion = false;
  float upHeight = BossDestruction::DEFAULT_UP_HEIGHT;
  rt::Ref<rt::Object> shiftWidth;
  bool withEffExplosionRotation = true;
  bool isExplosionSkipStage = true;  ///< When false the boss is only hidden.
  int explosionOnlyEffectID = 0;
  std::vector<rt::Ref<ObjectItemDrop>> multObjectItem;
  bool isExplosionStopBossSE = true;

  using ObjectCharacter::Explosion;
  void Explosion() override;
  /// A destruction that pays and drops nothing.
  void ExplosionOnly();

  void AnimatorCallPause(float time);
  void AnimatorCallSwitchObject();
  /// `pos` is added to the local position every frame.
  void MoveAnimationCall_PlayMove(rt::Vec3 pos);
  void MoveAnimationCall_PlayPoint(rt::Vec3 pos);
  void MoveAnimationCall_StopMove();
  void MoveAnimationCall_PauseMove(float PauseWait);
  void MoveAnimationCall_Shot(const std::string& str) { AnimatorCallShot(str); }
  void MoveAnimationCall_EndAnimation() {}

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnRemove() override;

 private:
  void StartMove(rt::Vec3 pos, MoveAnimationMoveType moveType);
  void BlowUp(void (BossSubWeapon::*destroyPart)(), int effectId);
  void DropItems() const;
  rt::Routine IEDeath(bool locksAnimators);

  ExplosionAnchor transEffExplosionParent;
  MoveAnimationMoveType mamt = MoveAnimationMoveType::None;
  bool isMoveAnimationCallPlay = false;
  rt::Vec3 moveAnimationCallPos;
};
