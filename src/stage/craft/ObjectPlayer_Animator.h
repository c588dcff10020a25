#pragma once

#include "runtime/animation/StateHook.h"

/// Marks a state of a craft's animator as its comeback or its explosion, and moves the craft on with it.
class ObjectPlayer_Animator : public rt::StateHook {
 public:
  enum class State { Default, Comeback, Explosion };

  static void Describe(rt::Type<ObjectPlayer_Animator>& type);

  State thisState = State::Default;

  void OnEnterState(rt::Animator& animator) override;
  void OnLeaveState(rt::Animator& animator) override;
};
