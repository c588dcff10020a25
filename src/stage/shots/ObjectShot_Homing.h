#pragma once

#include <optional>

#include "stage/shots/ObjectShot.h"

/// A missile that turns towards a target: an enemy's towards the craft, a player's towards whatever lies most
/// nearly ahead.
class ObjectShot_Homing : public ObjectShot {
 public:
  static void Describe(rt::Type<ObjectShot_Homing>& type);

  float viewAngle = 100;  ///< Degrees to either side.
  float homingDelay = 0.1F;
  float homingTime = 1.5F;
  float homingRotateSpeed = 180;  ///< Degrees a second.

 protected:
  void OnActivate() override;
  void OnFrame() override;

 private:
  rt::Ref<ObjectBase> Search() const;
  void Steer();
  /// The turn that would point it at the candidate, counter-clockwise; none when that is out of view.
  std::optional<float> TurnTo(const ObjectBase& candidate) const;

  rt::Ref<ObjectBase> target;
};
