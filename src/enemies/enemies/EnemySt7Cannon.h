#pragma once

#include "enemies/enemies/EnemyParameter.h"
#include "enemies/enemies/EnemyParameterMap.h"

class BossTurret;
class Scriptableobject_Shot;

/// A gun under a hatch: it opens, fires its turret and closes, `shotCount` times.
class EnemySt7CannonChild : public EnemyParameter {
 public:
  static void Describe(rt::Type<EnemySt7CannonChild>& type);

  rt::Ref<rt::Animator> anim;  ///< With the states "open" and "close".
  rt::Ref<BossTurret> turret;
  std::shared_ptr<Scriptableobject_Shot> shot;
  rt::Ref<rt::Object> bulletArea;
  float timeStartDelay = 0.5F;
  float timeShotWait = 0.5F;      ///< From opening to firing.
  float timeShoting = 0.5F;       ///< From firing to closing.
  float timeShotInterval = 0.5F;  ///< From closing to the next opening.
  int shotCount = 1;
  int shotID = 0;

  using EnemyParameter::Shot;
  void Shot() override;

 private:
  rt::Routine IEOpenAndFire();
};

/// The emplacement that sets its gun going when its section of the stage starts.
class EnemySt7Cannon : public EnemyParameterMap {
 public:
  static void Describe(rt::Type<EnemySt7Cannon>& type);

  rt::Ref<EnemySt7CannonChild> child;

  void Verify() override;

 protected:
  void OnPlay() override;
};
