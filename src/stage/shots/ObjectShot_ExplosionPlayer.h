#pragma once

#include <cstdint>
#include <vector>

#include "core/data/ShotParent.h"
#include "runtime/scene/Object.h"

namespace rt {
class ParticleSystem;
class SphereCollider;
}  // namespace rt

/// A craft's death blast: a growing sphere that erases enemy shots and hurts each enemy once.
class ObjectShot_ExplosionPlayer : public rt::Component {
 public:
  static void Describe(rt::Type<ObjectShot_ExplosionPlayer>& type);

  rt::Ref<rt::ParticleSystem> particle;  ///< The sphere grows for its duration.
  rt::Ref<rt::SphereCollider> sphColl;
  rt::Curve curve = rt::Curve::Line(0, 0, 1, 1);
  int hitEffId = 0;
  float maxRadius = 1;
  ShotParent shotParent = ShotParent::Player1;

 protected:
  void OnActivate() override;
  void OnFrame() override;
  void OnContact(rt::Collider& other) override;

 private:
  float moveTime = 0;
  float timer = 0;
  std::vector<std::int64_t> hitObject;  ///< By number, since a pooled object may come back meanwhile.
};
