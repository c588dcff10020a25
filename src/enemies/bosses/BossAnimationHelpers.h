#pragma once

#include <cstdint>
#include <string>

#include "runtime/scene/Component.h"

namespace rt {
class Animator;
}
class BossParameterBase;

/// A piece of a boss with one animation, which the boss plays by its index in `bossSubAnimations`.
class BossAnimation : public rt::Component {
 public:
  static void Describe(rt::Type<BossAnimation>& type);

  std::string animationName;

  void Play() { PlayFrom(0, 1); }
  void ReversePlay() { PlayFrom(1, -1); }

  void Verify() override;

 private:
  rt::Ref<rt::Animator> animationController() const;
  void PlayFrom(float normalizedTime, float direction);
};

/// Lets a clip play an effect that is attached to `target`, or else to this object.
class BossAnimCall : public rt::Component {
 public:
  static void Describe(rt::Type<BossAnimCall>& type);

  rt::Ref<rt::Object> target;
  float upper = 0;

  void BossAnimCall_Effect(int id);
};

/// Carries its object to the local place `pos` and `rotate`.
class BossMotionSAnim : public rt::Component {
 public:
  static void Describe(rt::Type<BossMotionSAnim>& type);

  rt::Vec3 pos;
  rt::Vec3 rotate;
  bool isPositionUpdate = false;
  bool isRotateUpdate = false;
  rt::Curve curve;     ///< Progress over seconds.
  rt::Vec3 clockwise;  ///< The angles from which it turns.

  void SetPos_x(float value) { pos.x = value; }
  void SetPos_y(float value) { pos.y = value; }
  void SetPos_z(float value) { pos.z = value; }
  void SetRotate_x(float value) { rotate.x = rt::Wrap(value, 360); }
  void SetRotate_y(float value) { rotate.y = rt::Wrap(value, 360); }
  void SetRotate_z(float value) { rotate.z = rt::Wrap(value, 360); }
  /// Starts with `curve` and `clockwise` as they are.
  void BossMotionSAnimPlay();
  /// Starts from the present angles and takes `time` whole seconds.
  void RePosition(std::uint64_t time);

 protected:
  void OnFrame() override;

 private:
  bool isPlay = false;
  float seek = 0;
};

/// Pushes its object by `pos` every frame. With a number other than 0 it takes over from `anim` meanwhile.
class BossForcePosition : public rt::Component {
 public:
  static void Describe(rt::Type<BossForcePosition>& type);

  rt::Vec3 pos;
  bool isPlay = false;
  rt::Ref<rt::Animator> anim;

  void ForcePostionPlay(int number) { Switch(true, number); }
  void ForcePostionStop(int number) { Switch(false, number); }

 protected:
  void OnFrame() override;

 private:
  void Switch(bool isOn, int number);
};

/// Grows its object in whenever it is shown.
class BossScaling : public rt::Component {
 public:
  static void Describe(rt::Type<BossScaling>& type);

  float time = 0.5F;
  rt::Vec3 minScale;
  rt::Vec3 maxScale = rt::ONE;

 protected:
  void OnFrame() override;
  void OnDeactivate() override;

 private:
  float timer = 0;
};

/// Moves its object to another parent, so that it stops travelling with the old one.
class BossSpaceChanger : public rt::Component {
 public:
  static void Describe(rt::Type<BossSpaceChanger>& type);

  rt::Ref<rt::Transform> transCondition;  ///< A child whose offset this object takes over; optional.
  rt::Vec3 applyRotation;
  rt::Vec3 applyRotationTC;
  rt::Ref<rt::Transform> changeParent;  ///< The play field when not set.

  /// To the play field.
  void ChangeSpace();
  /// To no parent.
  void ChangeWorld();
  /// To `changeParent`, in the next frame.
  void ChangeSpaceParent(bool stopAnim);

 private:
  void TakeOverCondition();
  rt::Routine IEChangeParent(bool stopAnim);
};

/// Hides its object when the boss's destruction starts.
class BossExplosionDisable : public rt::Component {
 public:
  static void Describe(rt::Type<BossExplosionDisable>& type);

  rt::Ref<BossParameterBase> boss;

 protected:
  void OnAfterFrame() override;
};

/// Switches the root motion of the object's animator on, if it has one.
void StartRootMotion(const rt::Object& object);
