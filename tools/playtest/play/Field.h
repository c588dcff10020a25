#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "playtest/Driver.h"
#include "runtime/physics/Shapes.h"
#include "runtime/scene/Component.h"

class ObjectCharacter;

namespace playtest {

/// What a player sees of the play field after each frame. Places are game positions.
class Field : public Agent {
 public:
  /// Something that can be touched.
  struct Body {
    rt::shapes::Shape shape;  ///< In the world.
    rt::Vec2 place;
    rt::Vec2 velocity;  ///< Units a frame.
    int framesInSight = 0;
    rt::Ref<rt::Collider> collider;  ///< None for a beam.
    rt::Ref<ObjectCharacter> character;

    /// How far a place is from its edge, some frames from now.
    float DistanceFrom(rt::Vec2 point, float frames = 0) const;
  };

  std::vector<Body> enemyShots;
  std::vector<Body> enemies;
  std::vector<rt::Vec2> items;
  /// How many enemy shots have appeared in the whole run.
  std::int64_t enemyShotsFired = 0;

  void AfterFrame(Driver& driver) override;

  /// Whether a place lies in the play area, scaled about its centre.
  static bool Contains(rt::Vec2 place, float scale = 1);

 private:
  void Survey(const rt::Object& object);
  Body Track(rt::Collider& collider, const rt::shapes::Shape& shape, std::int64_t life);

  int enemyShotLayer = -1;
  std::int64_t newestShot = 0;  ///< The highest object number of a shot in an earlier frame.
  std::int64_t newestShotNow = 0;
  /// The colliders of this frame and the last, each by its owner's object number and its own slot.
  std::unordered_map<std::uint64_t, Body> tracked, trackedBefore;
};

}  // namespace playtest
