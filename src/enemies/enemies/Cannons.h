#pragma once

#include "enemies/enemies/StageEnemyParameter.h"

/// A ground cannon that turns to the target.
class EnemySt5Cannon : public StageEnemyParameter {
 protected:
  void OnFrame() override;
};

/// One whose barrel lies a quarter turn further round, and whose shot can be heard.
class EnemySt2Cannon : public EnemySt5Cannon {
 public:
  void ShotToPlayer() override;

 protected:
  void OnFrame() override;
};

/// A fixed cannon that plays "OnShot" at each order.
class EnemySt3CannonA : public StageEnemyParameter {
 public:
  using StageEnemyParameter::Shot;
  void Shot(int shotNum, float duration, const shooting::SHOT& shot) override;

 protected:
  void OnInit() override;

 private:
  rt::Ref<rt::Animator> onShotAnimator;
};

/// A turning cannon that also has a burst of its own, for animation events: three volleys.
class EnemySt3CannonB : public StageEnemyParameter {
 public:
  static void Describe(rt::Type<EnemySt3CannonB>& type);

  int shotID = 0;
  int shotNum = 0;         ///< In each volley.
  float shotInterval = 0;  ///< Seconds after each volley.

  using StageEnemyParameter::Shot;
  void Shot() override { Start(IEVolleys()); }

 protected:
  void OnFrame() override;

 private:
  rt::Routine IEVolleys();
};
