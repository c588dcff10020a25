#pragma once

#include <string>

#include "runtime/scene/Component.h"

class BossAnimator;
class ObjectCharacter;

/// Base of the components that move a drone, mine or missile of a boss over the play field.
class BossMover : public rt::Component {
 public:
  static void Describe(rt::Type<BossMover>& type);

  float screenScaleBorder = 1;  ///< The share of the play area beyond which it is deleted.

  /// The character that it moves; without one it does nothing.
  rt::Ref<ObjectCharacter> character();

 protected:
  virtual rt::Ref<ObjectCharacter> FindCharacter() const;
  void DeleteIfOutside();

 private:
  rt::Ref<ObjectCharacter> _character;
};

/// Moves from point to point as events ask, by a clip's `offset` or at a constant speed.
class BossMove2D : public BossMover {
 public:
  static void Describe(rt::Type<BossMove2D>& type);

  float offset = 0;  ///< Progress from `posFrom` to `posTo`.
  bool isMove = false;
  bool isRotate = false;
  bool isLockPlayer = false;
  bool isLockFowerd = false;  ///< It turns along its way, even with `isLockPlayer`.
  bool isMoveSpeed = false;   ///< It flies at `moveSpeed`, on past `posTo`.
  float rotTime = 90;         ///< Seconds of smoothing.
  float moveSpeed = 50;
  float rotTo = 0;
  bool isDeleteScreenOut = false;

  void SetMoveTo(float x, float y, float z);
  void SetMoveToX(float x) { SetMoveOnAxis(0, x); }
  void SetMoveToY(float y) { SetMoveOnAxis(1, y); }
  void SetMoveToZ(float z) { SetMoveOnAxis(2, z); }
  /// "x,y,z".
  void SetMoveToStr(const std::string& text);
  /// To `distance` short of where the player is now.
  void SetMoveToPlayer(float distance);
  void ApplyRootMotion();

  rt::Vec3 posFrom() const { return _posFrom; }
  rt::Vec3 posTo() const { return _posTo; }

 protected:
  void OnFrame() override;

 private:
  void MoveTo(rt::Vec3 goal);
  void SetMoveOnAxis(int axis, float value);
  void Turn(ObjectCharacter& moved) const;

  rt::Vec3 _posFrom;
  rt::Vec3 _posTo;
};

/// Spirals outwards from where it is activated.
class BossMoveCircle : public BossMover {
 public:
  static void Describe(rt::Type<BossMoveCircle>& type);

  float rotateSpeed = 90;
  float radiusSpeed = 10;
  float startAngle = 0;

 protected:
  void OnActivate() override { enableTime = 0; }
  void OnFrame() override;

 private:
  rt::Vec3 startPos;
  float radius = 0;
  float enableTime = 0;
};

/// Flies the way it faces. Its character may also lie below it.
class BossMoveFowerd : public BossMover {
 public:
  static void Describe(rt::Type<BossMoveFowerd>& type);

  float speed = 10;

 protected:
  rt::Ref<ObjectCharacter> FindCharacter() const override;
  void OnFrame() override;
};

/// Flies straight at a set angle.
class BossMoveSimple : public BossMover {
 public:
  static void Describe(rt::Type<BossMoveSimple>& type);

  float speed = 50;
  float angle = 0;

 protected:
  void OnFrame() override;
};

/// Plays the state that suits the way in which a BossMove2D is about to turn.
class BossMoveAnimation : public rt::Component {
 public:
  static void Describe(rt::Type<BossMoveAnimation>& type);

  rt::Ref<BossAnimator> animator;
  rt::Ref<BossMove2D> move;
  std::string fowerdAnim = "1";
  std::string backAnim = "2";
  std::string leftAnim = "3";
  std::string rightAnim = "4";

  void ChangeMoveAnim();

  void Verify() override;
};
