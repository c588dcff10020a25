#pragma once

#include <memory>

#include "enemies/turrets/PerDifficulty.h"
#include "runtime/scene/Component.h"

class Scriptableobject_Shot;

/// The rings of bullets with which a boss that destroys itself takes its leave.
class BossExplosionAttack : public rt::Component {
 public:
  using Table = PerDifficulty<int, ShortList::RepeatLast>;

  static void Describe(rt::Type<BossExplosionAttack>& type);

  int effectID = 9000;
  rt::Ref<rt::Object> targetObject;  ///< Where the rings come from; without it nothing happens.
  std::shared_ptr<Scriptableobject_Shot> shotData;
  rt::Ref<rt::Object> bulletArea;
  Table bulletList{{0, 0, 1, 1, 1, 2, 2}};            ///< The bullet id.
  Table bulletNumList{{16, 16, 32, 32, 32, 32, 32}};  ///< Bullets in a ring.
  Table shotList{{1, 2, 1, 2, 3, 3, 3}};              ///< Rings.
  float rotate = 5;                                   ///< Degrees from one ring to the next.

  /// `area`, when set, replaces `bulletArea`.
  void Call(rt::Ref<rt::Object> area);
  bool isPlay() const { return attack.isRunning(); }

  void Verify() override;

 private:
  rt::Routine IEPlayExplosionAttack();
  void FireRing(float firstAngle) const;

  rt::RoutineHandle attack;
};
