#pragma once

#include "enemies/enemies/EnemyParameter.h"

/// Flies the first two fifths of its path, stops to face the player for one fifth, then backs away.
class EscapingEnemy : public EnemyParameter {
 public:
  static void Describe(rt::Type<EscapingEnemy>& type);

  float rotationTime = 3;
  float maxSpeed = 0.5F;       ///< Of the escape, in units a physics step.
  float maxTurnSpeed = 0.03F;  ///< The share of the remaining turn that it makes in a step.

  void OnMove(float seek, float elapsed) override;

 protected:
  void OnPlay() override;

 private:
  void TurnToTarget(float elapsed);
  rt::Routine IEEscape();

  bool isTurn = true;
  bool turnStart = false;
  bool isEscape = false;
  float turnStartTime = 0;
};

class EnemyOH6 : public EscapingEnemy {
 public:
  static void Describe(rt::Type<EnemyOH6>& type);

  rt::Ref<rt::Animator> propellerAnimator;

 protected:
  void OnPlay() override;
};

class EnemySt7MidZako02 : public EscapingEnemy {};
