#pragma once

#include "enemies/enemies/EnemyParameter.h"

/// A flyer that rolls about its nose once on the way. A record with three parameters gives the roll's start,
/// time and angle; any other record uses the template's.
class RollingEnemy : public EnemyParameter {
 public:
  static void Describe(rt::Type<RollingEnemy>& type);

  float rollTime = 1.3F;
  float rollStart = 0;
  float rollRotation = 0;

  /// Does nothing without a path.
  void OnMove(float seek, float elapsed) override;

 protected:
  void OnPlay() override;

 private:
  struct Roll {
    float start = 0;
    float time = 0;
    float rotation = 0;

    float AngleAt(float elapsed) const;
  };

  Roll roll;
};
