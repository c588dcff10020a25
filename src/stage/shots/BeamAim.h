#pragma once

#include <optional>

#include "stage/objects/ObjectBase.h"

/// What the beams that reach for a target share: their switch and their aim.
class BeamAim {
 public:
  rt::Ref<rt::Transform> target;
  rt::Ref<rt::Transform> rotTrans;  ///< What turns to aim; the beam's own transform by default.
  rt::Ref<rt::Object> laserShotEffect;
  float defaultLength = 100;  ///< Without a target.
  float laserShotTime = 1;
  bool isEnable = false;

  bool isShooting = false;
  float laserShotTimer = 0;         ///< Seconds since it was started.
  std::optional<rt::Vec3> lockPos;  ///< Where the target was last seen, in the world.

  bool isTarget() const { return target && target->object().active(); }
  void ShotLaser();
  void StopLaser();

 protected:
  template <class Beam>
  static void DescribeAim(rt::Type<Beam>& type) {
    RT_FIELDS(type, target, rotTrans, laserShotEffect, defaultLength, laserShotTime, isEnable);
    RT_OPERATIONS(type, ShotLaser, StopLaser);
  }

  /// Lets a frame pass for the beam on `own`. Answers its full length, which is 0 while it is off.
  float Track(rt::Transform& own);
  static void SetLength(rt::Transform& own, float length);
};
