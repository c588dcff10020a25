#pragma once

#include "runtime/scene/Component.h"

namespace rt {

class Animator;

/// Code that content attaches to a state of a controller, under `hooks`. It describes and registers itself
/// like any component. Each animator gets instances of its own. A hook may play another state.
class StateHook {
 public:
  virtual ~StateHook() = default;

  virtual void OnEnterState(Animator& /*animator*/) {}
  /// Not called when the animator's object is deactivated.
  virtual void OnLeaveState(Animator& /*animator*/) {}
};

}  // namespace rt
