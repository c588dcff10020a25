#pragma once

#include "core/data/GameRecords.h"
#include "runtime/assets/Asset.h"
#include "runtime/math/Curve.h"

/// How a craft comes back, explodes and leaves a cleared stage.
class Scriptableobject_PlayerAnim : public rt::Asset {
 public:
  static void Describe(rt::Type<Scriptableobject_PlayerAnim>& type);

  shooting::ANIM_NAME_PLAYER animatorName;
  shooting::INVINCIBLE_TIME_PLAYER invincibleTime;
  rt::Curve clearMoveCurve = rt::Curve::Line(0, 0, 1, 1);
  float clearMoveTime = 1;
};
