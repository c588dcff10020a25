#pragma once

#include "stage/shots/BeamAim.h"
#include "stage/shots/ObjectShot_Laser.h"

/// A ray beam that grows towards its target over `laserShotTime` and then starts the target's own beam. The
/// last of such a chain, having no target, creeps after the craft.
class ObjectShot_LockAtLaser : public ObjectShot_Laser, public BeamAim {
 public:
  static void Describe(rt::Type<ObjectShot_LockAtLaser>& type);

 protected:
  void OnFrame() override;

 private:
  void FollowCraft();
  void HandOver();
};
