#pragma once

#include "enemies/enemies/EnemyParameter.h"

/// A tilt-rotor that banks into its turns. Of a record's five parameters, the last two are the times between
/// which its rotors are tilted the other way.
class EnemyV22 : public EnemyParameter {
 public:
  static void Describe(rt::Type<EnemyV22>& type);

  rt::Ref<rt::Animator> enemyAnimator;

  void OnMove(float seek, float elapsed) override;

  /// The rotors' tilt: 1 as it enters, 0 between the two times.
  float RendSeek() const { return rendSeek; }
  void RendSeek(float value) { rendSeek = rt::Clamp01(value); }

 protected:
  void OnInit() override;
  void OnPlay() override;
  void OnFrame() override;

 private:
  rt::Routine IETiltRotors(float to);

  float rendStartTime = 0;
  float rendEndTime = 0;
  bool isDoRend = false;
  float rendSeek = 1;
  bool isRend = true;
  float bank = 0;
};
