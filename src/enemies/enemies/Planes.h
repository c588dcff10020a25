#pragma once

#include "enemies/enemies/RollingEnemy.h"

/// Strafes straight ahead, on its record and on orders alike.
class EnemyA10 : public RollingEnemy {
 public:
  rt::Routine IEShot(int shotNum, float duration) override {
    return IEBurst(static_cast<float>(shotNum), duration, Aim::Ahead, Cease::WithMovement);
  }
};

/// Aims at the player until its path ends.
class EnemyF117 : public RollingEnemy {
 public:
  void Shot() override { StartRecordBurst(Aim::AtPlayer, Cease::WithMovement); }
};

/// Aims at the player until its path ends.
class EnemyHawkeye : public RollingEnemy {
 public:
  void Shot() override { StartRecordBurst(Aim::AtPlayer, Cease::WithMovement); }
};

/// Goes on firing while it leaves.
class EnemyF16 : public RollingEnemy {
 public:
  void Shot() override { StartRecordBurst(Aim::AtPlayer, Cease::Never); }
};

/// Goes on firing while it leaves.
class EnemySU35 : public RollingEnemy {
 public:
  void Shot() override { StartRecordBurst(Aim::AtPlayer, Cease::Never); }
};

/// Fires straight ahead, and never rolls.
class EnemyDOP : public EnemyParameter {
 public:
  void Shot() override { StartRecordBurst(Aim::Ahead, Cease::WithMovement); }
};

/// These two only mark their templates.
class EnemySparviero : public rt::Component {};
class EnemyF14 : public rt::Component {};
