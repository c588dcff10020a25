#pragma once

#include "enemies/enemies/Helicopters.h"
#include "enemies/enemies/RollingEnemy.h"

// These kinds fly a path or an animation equally well, and watch for the end of either themselves. They do
// not fly on after their path, so it should end out of sight.

/// A jump jet. It is deleted the moment that its movement ends.
class EnemyAV8 : public RollingEnemy {
 public:
  void Shot() override { StartRecordBurst(Aim::AtPlayer, Cease::WithMovement); }

 protected:
  void OnPlay() override;
  void OnAfterFrame() override;

 private:
  rt::Ref<rt::Animator> anim;
  bool isMoveCurve = false;
};

/// A tandem helicopter. It is deleted the moment that its movement ends.
class EnemyCH47 : public RotorEnemy {
 protected:
  void OnInit() override;
  void OnPlay() override;
  void OnAfterFrame() override;

 private:
  rt::Ref<rt::Animator> anim;
  bool isMoveCurve = false;
};

/// A hovering fighter. It is deleted two seconds after its movement ends.
class EnemyJSF : public EnemyParameter {
 protected:
  void OnPlay() override;
  void OnAfterFrame() override;

 private:
  rt::Ref<rt::Animator> anim;
  bool isMoveCurve = false;
};

/// A rolling twin rotor, whose body carries the rotors' animator. It is deleted two seconds after its path
/// ends.
class EnemyWRotor : public RollingEnemy {
 protected:
  void OnInit() override;
  void OnPlay() override;
  void OnAfterFrame() override;

 private:
  bool isMoveCurve = false;
};
