#pragma once

#include "core/data/ShotParent.h"
#include "stage/objects/ObjectBase.h"
#include "stage/shots/HitRules.h"

namespace rt {
class ParticleSystem;
}

/// A craft's rotor, which grinds down whatever it touches.
class ObjectShot_Roter : public ObjectBase {
 public:
  static void Describe(rt::Type<ObjectShot_Roter>& type);

  bool isPlayer = true;
  float power = 0.1F;
  float hitTimer = 0.2F;  ///< Seconds between hits.
  int effHitId = 1;
  rt::Ref<rt::ParticleSystem> effectRoter;  ///< Its object is shown while the rotor touches something.
  rt::Ref<rt::Transform> parentChara;       ///< The character above it when not set.
  ShotParent shotP = ShotParent::Player1;

 protected:
  void OnActivate() override;
  void OnFrame() override;
  void OnContactStay(rt::Collider& other) override;

 private:
  void ShowGrinding(const rt::Transform& touched);

  HitClock clock;
  bool enableHit = false;
  int hitFrame = 0;  ///< Frames for which the effect stays.
};
