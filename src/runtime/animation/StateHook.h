#pragma once

#include "runtime/assets/Type.h"

namespace rt {

class Animator;

/// Code that content attaches to a state of a controller, under `hooks`. It describes and registers itself
/// like any other type, and is shared by every animator of that controller. A hook may play another state.
class StateHook : public Asset {
 public:
  static void Describe(Type<StateHook>& /*type*/) {}

  virtual void OnEnterState(Animator& /*animator*/) {}
  /// Not called when the animator's object is deactivated.
  virtual void OnLeaveState(Animator& /*animator*/) {}
};

}  // namespace rt
