#pragma once

#include <vector>

#include "runtime/scene/Component.h"

class BossOptionUnit;

/// Launches a boss's option pods, times their volleys and moves, and staggers their beams.
class BossOptionUnitManager : public rt::Component {
 public:
  struct Unit {
    static void Describe(rt::Type<Unit>& type);

    rt::Ref<rt::Object> startObj;  ///< Where its pods start; the manager's place when not set.
    std::vector<rt::Ref<BossOptionUnit>> unitList;
  };

  static void Describe(rt::Type<BossOptionUnitManager>& type);

  std::vector<Unit> units;
  float SpanShot = 1;  ///< Seconds between volleys.
  float SpanMove = 1;  ///< Seconds between legs.

  void Play();
  /// Also blows the pods up.
  void Stop();
  void ExplosionAll();
  void ShotLaser();
  /// Two pods, chosen at random, fire.
  void ShotBullet();

  bool isPlay() const { return _isPlay; }
  bool isLaser() const;

 protected:
  void OnFrame() override;

 private:
  template <class Visit>
  void ForEachPod(Visit visit) const;
  static rt::Routine IEShotLaser(rt::Ref<BossOptionUnit> pod, float wait);

  bool _isPlay = false;
  double oldShot = 0;
  double oldMove = 0;
  float _LaserWait_S = 0;
  double _LaserWait_T = 0;
};
