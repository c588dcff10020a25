#pragma once

#include <vector>

#include "stage/shots/HitRules.h"
#include "stage/shots/ObjectShot.h"

/// A blast that stays where it is for as long as its particles play. It hits what enters it, and again every
/// `hitTimer` seconds.
class ObjectShot_ExplosionMissile : public ObjectShot {
 public:
  static void Describe(rt::Type<ObjectShot_ExplosionMissile>& type);

  float powerEnter = 2;
  float powerStay = 1;
  float hitTimer = 0.2F;
  bool isPlayerShot = true;
  Parent shotP = Parent::Player1;  ///< The owner of a player's blast.

 protected:
  void OnActivate() override;
  void OnFrame() override;
  void OnContact(rt::Collider& other) override { Hit(other, powerEnter, listHitFirst); }
  void OnContactStay(rt::Collider& other) override;

 private:
  using ObjectNumbers = std::vector<std::int64_t>;

  /// Its creator may name the owner after the activation, so this is asked again before each use.
  void TakeOwner() { shotParent(isPlayerShot ? shotP : Parent::Enemy); }
  rt::Routine IEDeleteAfter(float seconds);
  void Hit(const rt::Collider& other, float power, ObjectNumbers& alreadyHit);

  HitClock clock;
  bool isHit = false;
  bool isSound = false;
  ObjectNumbers listHitFirst;
  ObjectNumbers listHitCombo;
};
