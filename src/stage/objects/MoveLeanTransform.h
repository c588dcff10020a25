#pragma once

#include "runtime/scene/Object.h"

/// Leans a model into its movement.
class MoveLeanTransform : public rt::Component {
 public:
  static void Describe(rt::Type<MoveLeanTransform>& type);

  rt::Vec3 leanAngleMax;    ///< Degrees about x and y.
  rt::Vec3 leanSpeed;       ///< Degrees a second.
  float leanLengthMax = 1;  ///< The step in one frame that gives the full lean.
  bool inActive = true;     ///< False lets it come level.

 protected:
  void OnCreate() override { baseAngle = transform().localAngles(); }
  void OnActivate() override { prevPos = transform().position(); }
  void OnAfterFrame() override;
  void OnDeactivate() override { transform().localAngles(baseAngle); }

 private:
  rt::Vec3 baseAngle;
  rt::Vec3 prevPos;
};
