#pragma once

#include "enemies/enemies/EnemyParameter.h"

class C17Cannon;

/// A big armed transport. Parameter i of its record lists the times, from the start of its burst, at which
/// cannon i fires: "1,2.5".
class EnemyC17 : public EnemyParameter {
 public:
  struct ShotDatas {
    float time = 0;
    int cannon = 0;
  };

  static void Describe(rt::Type<EnemyC17>& type);

  std::vector<rt::Ref<C17Cannon>> cannonList;
  rt::Ref<rt::Animator> deadAnimator;  ///< Its state "dead" is the fall.
  rt::Vec3 defaultBodyRotation = BODY_ANGLES;

  void Shot() override;
  void Explosion() override;
  void DeadEffect() override;

 protected:
  void OnInit() override;
  void OnPlay() override;

 private:
  /// In the order of time; empty if the parameters are faulty.
  std::vector<ShotDatas> ReadShotPlan() const;
  rt::Routine IEFirePlan(std::vector<ShotDatas> plan);
  void FireCannon(const rt::Transform& cannon);
  void ThrowCarriedItemsAtTarget();
  rt::Routine IEFall();

  double shotStartTime = 0;
};
