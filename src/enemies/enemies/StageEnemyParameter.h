#pragma once

#include "enemies/enemies/EnemyParameter.h"

/// An enemy placed in the stage's scene. It takes its values from a record at the start of each section of
/// the stage, does not move by itself, and fires when the stage orders it to.
class StageEnemyParameter : public EnemyParameter {
 public:
  static void Describe(rt::Type<StageEnemyParameter>& type);

  int playPhase = 1;

  using EnemyParameter::Init;
  bool Init(const Stage::StageEnemy& record);

  /// One bullet from the first muzzle, aimed from the enemy's centre.
  void ShotToPlayer() override;
  void ShotToFront() override;

  int PlayPhase() const { return playPhase; }
  void PlayPhase(int value) { playPhase = value; }
};
