#pragma once

#include <string>
#include <vector>

#include "core/data/ShotParent.h"
#include "runtime/physics/Ray.h"
#include "stage/objects/ObjectBase.h"
#include "stage/shots/HitRules.h"

class Raycaster;

/// A beam that hits everything along each of its rays, every `hitTimer` seconds.
class ObjectShot_Laser : public ObjectBase {
 public:
  static void Describe(rt::Type<ObjectShot_Laser>& type);

  rt::Ref<Raycaster> raycaster;
  std::vector<rt::Ref<Raycaster>> raycasters;  ///< Further rays, for a wide beam.
  bool isPlayer = true;
  float power = 1;
  float hitTimer = 0.2F;
  int effHitId = 1;
  ShotParent shotP = ShotParent::Player1;
  std::string soundName;  ///< Played when it appears.

 protected:
  void Verify() override;
  void OnActivate() override;
  void OnFrame() override;

 private:
  void Cast(rt::Ref<Raycaster> ray);
  void Hit(const rt::RayHit& hit) const;

  HitClock clock;
  bool isSound = false;
  std::vector<rt::RayHit> listHit;
};
