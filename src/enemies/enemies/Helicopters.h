#pragma once

#include "enemies/enemies/EnemyParameter.h"

/// An enemy whose rotor starts to turn when it does.
class RotorEnemy : public EnemyParameter {
 public:
  static void Describe(rt::Type<RotorEnemy>& type);

  rt::Ref<rt::Animator> propellerAnimator;

 protected:
  void OnPlay() override;
};

class EnemyTiger : public RotorEnemy {};

class EnemyUH60 : public RotorEnemy {};

/// Turns its tail rotor on a layer of its own.
class EnemyHind : public RotorEnemy {
 protected:
  void OnPlay() override;
};
