/*
 * Steers a missile during a limited time window and leaves the flight itself to ObjectShot. While
 * the window is open, OnFrame finds a target if it has none and lets Steer turn the missile before
 * the base moves it. Search and Steer both rely on TurnTo, which measures the turn needed and
 * rejects places outside the camera's area or the view angle. A target that is lost is dropped,
 * and the next frame searches again.
 */
#include "stage/shots/ObjectShot_Homing.h"

#include "enemies/enemies/EnemyParameter.h"
#include "runtime/physics/Collider.h"
#include "stage/objects/Markers.h"
#include "stage/objects/ObjectCharacter.h"
#include "stage/timeline/CameraRect.h"

namespace {

/// Nearer to the target's direction than this, in degrees, it flies straight.
constexpr float DEAD_ZONE = 5;

bool IsWorthChasing(const ObjectCharacter& character) {
  return character.lifeMax > 0 && !character.isInvincible();
}

}  // namespace

void ObjectShot_Homing::Describe(rt::Type<ObjectShot_Homing>& type) {
  type.Extends<ObjectShot>();
  RT_FIELDS(type, viewAngle, homingDelay, homingTime, homingRotateSpeed);
}
RT_REGISTER(ObjectShot_Homing);

void ObjectShot_Homing::OnActivate() {
  ObjectShot::OnActivate();
  target = nullptr;
}

void ObjectShot_Homing::OnFrame() {
  // With the defaults it steers from 0.1 seconds up to, but not including, 1.6 seconds.
  if (timer >= homingDelay && timer < homingDelay + homingTime) {
    if (!target) target = Search();
    if (target) Steer();
  }
  ObjectShot::OnFrame();
}

std::optional<float> ObjectShot_Homing::TurnTo(const ObjectBase& candidate) const {
  // A homing point's own position is relative to its character, so go by the world.
  const rt::Vec2 place = WorldToGamePosition(candidate.transform().position());
  if (!CameraRect::Contains(place, 1)) return std::nullopt;
  const rt::Vec2 direction = place - rt::Vec2(gamePosition());
  const float degrees = rt::AngleBetween(forward(), rt::Vec3(direction, 0));
  if (degrees > viewAngle) return std::nullopt;
  // AngleBetween gives no side, so the sign comes from the cross product: a candidate 30 degrees
  // away clockwise yields -30.
  return CameraRect::Cross2D(forward(), direction) < 0 ? -degrees : degrees;
}

rt::Ref<ObjectBase> ObjectShot_Homing::Search() const {
  // An enemy's missile takes the craft without a view check here; Steer makes that check in the
  // same frame and drops the target if it fails.
  if (shotParent() == Parent::Enemy) return EnemyParameter::GetTargetPlayerChara();

  rt::Ref<ObjectBase> best;
  float bestDegrees = 0;
  const auto consider = [&](ObjectBase& candidate) {
    const std::optional<float> turn = TurnTo(candidate);
    // Sizes are compared without their signs, so a turn of -20 beats one of 35, and of two equal
    // turns the first found stays.
    if (!turn || (best && std::abs(*turn) >= bestDegrees)) return;
    best = candidate;
    bestDegrees = std::abs(*turn);
  };
  for (const rt::Ref<ObjectCharacter> character : ObjectCharacter::listEnableChara) {
    if (!character || !character->isLive() || !IsWorthChasing(*character)) continue;
    const rt::Ref<rt::Collider> collider = character->object().GetInChildren<rt::Collider>();
    if (!collider || !collider->enabled()) continue;
    // A character that is itself exempt from homing can still be chased through the homing points
    // below it.
    if (!character->isNotHoming()) consider(*character);
    character->object().ForEachInChildren<ObjectHomingPointer>(consider);
  }
  return best;
}

void ObjectShot_Homing::Steer() {
  const rt::Ref<ObjectCharacter> character = target->object().GetInParents<ObjectCharacter>();
  // The target may be a homing point, so the character above it is asked whether it is still worth
  // chasing.
  const bool isSpent = shotParent() != Parent::Enemy && character && !IsWorthChasing(*character);
  const std::optional<float> turn = isSpent ? std::nullopt : TurnTo(*target);
  // At the default speed a frame of 1/60 second turns it by 3 degrees, less than the dead zone, so
  // it does not swing past the target.
  if (turn && std::abs(*turn) > DEAD_ZONE)
    AddAngle((*turn < 0 ? -homingRotateSpeed : homingRotateSpeed) * rt::Time::delta());
  if (!turn || !target->object().activeInScene()) target = nullptr;
}
