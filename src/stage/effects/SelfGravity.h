#pragma once

#include "runtime/scene/Object.h"

namespace rt {
class RigidBody;
}
class DelayRoll;

/// Falling debris.
class SelfGravity : public rt::Component {
 public:
  static void Describe(rt::Type<SelfGravity>& type);

  bool isLocal = false;  ///< Gravity moves its local position, not that in the world.
  float weight = 1;
  float startSpeed = 0;
  rt::Ref<DelayRoll> roll;     ///< Runs along with it; optional.
  bool isTriggerStop = false;  ///< It comes to rest on the ground, if it has a rigid body.

 protected:
  void OnActivate() override;
  void OnFrame() override;
  void OnAfterFrame() override;
  void OnDeactivate() override;
  void OnContact(rt::Collider& other) override;

 private:
  rt::Ref<rt::RigidBody> body();

  rt::Vec3 velocity;
  bool isTrigger = false;  ///< It has touched the ground.
  rt::Ref<rt::RigidBody> b;
};
