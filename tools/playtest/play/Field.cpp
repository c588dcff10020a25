/*
 * Rebuilds the lists of enemy shots, enemies and items after each frame by walking the scene's
 * active objects. Live colliders are matched with those of the frame before, which gives their
 * velocity and time in sight; beams are read from their transforms and have neither. Without a
 * play field the lists stay empty.
 */
#include "playtest/play/Field.h"

#include "runtime/physics/Collider.h"
#include "runtime/scene/Layers.h"
#include "runtime/scene/Scenes.h"
#include "stage/effects/LaserEffectFade.h"
#include "stage/objects/ObjectCharacter.h"
#include "stage/objects/ObjectItem.h"
#include "stage/shots/ObjectShot_ColliderLaser.h"
#include "stage/shots/ObjectShot_Laser.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

namespace playtest {
namespace {

constexpr float RAY_BEAM_RADIUS = 1;
constexpr float WIDE_BEAM_RADIUS = 3;

/// An enemy's beam that no live collider gives away: one made of rays, or one that may still be a warning
/// line.
std::optional<rt::shapes::Capsule> BeamOf(const rt::Object& object) {
  const auto* rays = object.As<ObjectShot_Laser>();
  const auto* wide = object.As<ObjectShot_ColliderLaser>();
  const bool isBeam =
      rays ? !rays->isPlayer : wide && !wide->isPlayer && object.GetInParents<LaserEffectFade>();
  if (!isBeam) return std::nullopt;
  // Its z scale is its length.
  const rt::Transform& beam = object.transform();
  return rt::shapes::Capsule{beam.position(), beam.PointToWorld({0, 0, 1}),
                             rays ? RAY_BEAM_RADIUS : WIDE_BEAM_RADIUS};
}

}  // namespace

// Moves the point back rather than the shape ahead. For a velocity of (0, -2) and 3 frames, the
// point (0, 0) is measured from (0, 6) against the shape as it is now. A play field must exist.
float Field::Body::DistanceFrom(rt::Vec2 point, float frames) const {
  const rt::Vec3 world = PlayField::root()->PointToWorld({point - velocity * frames, 0});
  return glm::distance(world, rt::shapes::NearestPoint(shape, world));
}

void Field::AfterFrame(Driver& /*driver*/) {
  enemyShots.clear();
  enemies.clear();
  items.clear();
  // Last frame's bodies become the ones to compare with. This happens before the early return, so
  // bodies from before a gap without a play field are not matched after it.
  trackedBefore.swap(tracked);
  tracked.clear();
  if (!PlayField::root()) {
    newestShot = newestShotNow = 0;
    return;
  }

  enemyShotLayer = rt::Layers::Find("ShotInEnemy").value_or(-1);
  for (const rt::Object* root : PlayField::root()->object().scene().roots) Survey(*root);
  // Raised only after the whole walk. If it was 10 and shots 12 and 11 are met in that order, both
  // count; a limit raised during the walk would miss 11.
  newestShot = newestShotNow;
}

// False while there is no CameraRect. The border point is only an output that the call needs.
bool Field::Contains(rt::Vec2 place, float scale) {
  rt::Vec2 onBorder;
  return CameraRect::Instance && CameraRect::Instance->JudgeInScreen(place, onBorder, scale);
}

void Field::Survey(const rt::Object& object) {
  // Returning here leaves out the children of an inactive object too.
  if (!object.active()) return;
  if (const auto* shot = object.layer() == enemyShotLayer ? object.As<ObjectShot>() : nullptr) {
    if (shot->obj_number() > newestShot) ++enemyShotsFired;
    newestShotNow = std::max(newestShotNow, shot->obj_number());
  }

  if (const auto beam = BeamOf(object))
    enemyShots.push_back({*beam, rt::Vec2(ObjectBase::WorldToGamePosition(beam->from))});

  object.ForEach<rt::Collider>([&](rt::Collider& collider) {
    const rt::Ref<ObjectBase> owner = collider.isLive() ? object.GetInParents<ObjectBase>() : nullptr;
    const std::optional<rt::shapes::Shape> shape = owner ? collider.WorldShape() : std::nullopt;
    if (!shape) return;
    // The layer is tested before the owner's type, so a collider on the shot layer is listed as a
    // shot whatever owns it.
    if (object.layer() == enemyShotLayer) {
      enemyShots.push_back(Track(collider, *shape, owner->obj_number()));
    } else if (const auto character = owner.As<ObjectCharacter>(); character && !character->isCraft()) {
      enemies.emplace_back(Track(collider, *shape, owner->obj_number())).character = character;
    } else if (owner.As<ObjectItem>()) {
      items.emplace_back(owner->gamePosition());
    }
  });
  for (const rt::Transform& child : object.transform().children()) Survey(child.object());
}

Field::Body Field::Track(rt::Collider& collider, const rt::shapes::Shape& shape, std::int64_t life) {
  const rt::shapes::Bounds bounds = rt::shapes::BoundsOf(shape);
  // The place is the middle of the shape's bounds, not the owner's own position.
  const rt::Vec2 place(ObjectBase::WorldToGamePosition((bounds.min + bounds.max) / 2.0F));
  // The owner's number sits above the low 32 bits and the slot below: 5 and 7 give 5 * 2^32 + 7.
  // The same slot under another owner is thus a new body and inherits no velocity.
  const std::uint64_t key = static_cast<std::uint64_t>(life) << 32 | collider.entityId().slot;
  Body body{.shape = shape, .place = place, .collider = collider};
  if (const auto before = trackedBefore.find(key); before != trackedBefore.end()) {
    body.velocity = place - before->second.place;
    // A body first seen has 0, then 1, 2 and so on while it stays inside. One frame outside leaves
    // the new body's 0, and the count starts again.
    if (Contains(place)) body.framesInSight = before->second.framesInSight + 1;
  }
  return tracked[key] = body;
}

}  // namespace playtest
