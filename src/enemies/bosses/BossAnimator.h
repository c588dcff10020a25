#pragma once

#include "enemies/enemies/EnemyAnimatorBase.h"
#include "runtime/assets/EventList.h"

/// The animator wrapper of bosses, their parts and their weapons. Its clips reach other objects by `onCall`.
class BossAnimator : public EnemyAnimatorBase {
 public:
  using OnCall = rt::EventList;

  static void Describe(rt::Type<BossAnimator>& type);

  std::vector<OnCall> onCall;

  bool AnimatorAnim(int layer, std::string_view animationName, bool isEnforce = true,
                    bool isDead = false) override;
  void AnimatorEnable();
  void AnimatorDisable();

  void EmptyMessage() {}
  /// Invokes that entry of `onCall`.
  void EndAnimator(int number);
  /// Sets the parameter "direction", which multiplies the speed of the states.
  void AnimatorSpped(float speed);

  void Verify() override;
};
