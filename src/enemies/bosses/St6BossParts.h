#pragma once

#include <vector>

#include "runtime/scene/Component.h"

namespace rt {
class Animator;
}

/// Pulls `t_pos` towards its local origin while the root motion of `anim` is on.
class St6Boss1stApply : public rt::Component {
 public:
  static void Describe(rt::Type<St6Boss1stApply>& type);

  rt::Ref<rt::Transform> t_pos;
  rt::Ref<rt::Animator> anim;

  void Verify() override { IsSetUp(); }

 protected:
  void OnFirstFrame() override { enabled(IsSetUp()); }
  void OnFrame() override;

 private:
  bool IsSetUp() const { return Require(bool(t_pos), "t_pos") && Require(bool(anim), "anim"); }

  rt::Vec3 old_pos;
};

/// Carries a bit from its boss to a point of the play field and back. A clip enables it and drives `offset`.
class St6Boss2ndBit : public rt::Component {
 public:
  static void Describe(rt::Type<St6Boss2ndBit>& type);

  float offset = 0;  ///< Progress of the move, 0 to 1.
  std::vector<rt::Vec3> targetPos;
  bool isRotateMove = false;  ///< It circles the point of its path.
  float rotMoveLength = 10;
  float rotMoveSpeed = 360;
  float rotMoveCondition = 0;  ///< The angle at which the circle starts.

  void Move(int id);
  void MoveReturn();

  void Verify() override;

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  void StartMove(rt::Ref<rt::Transform> parent, bool isReturn);

  rt::Ref<rt::Transform> parentOrigin;
  rt::Vec3 posOrigin;
  rt::Vec3 posFrom;
  float angle = 0;
  int tgtId = 0;
  bool isMoveReturn = true;
};

/// Marks a kind of bit.
class St6Boss2ndBitTypeA : public rt::Component {};
