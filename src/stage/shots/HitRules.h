#pragma once

#include "runtime/scene/Component.h"

class ObjectCharacter;

/// Paces a weapon that keeps hitting what it touches.
class HitClock {
 public:
  /// The next Tick hits.
  void Prime(float interval) { nowHitTimer = interval - rt::Time::delta(); }
  void Reset() { nowHitTimer = 0; }
  /// Lets a frame pass. Answers whether it is one that hits.
  bool Tick(float interval);

 private:
  float nowHitTimer = 0;
};

/// Whom the beams and the rotor hurt: a player's weapon the enemies' side, any other the players'.
namespace SideRule {

/// The collider's character, if the weapon may hit it now.
ObjectCharacter* Victim(const rt::Collider& collider, bool isPlayer);
/// Damages the collider's shot if that is breakable and of the other side. Answers whether it did.
bool DamageShot(const rt::Collider& collider, bool isPlayer, float power);

}  // namespace SideRule
