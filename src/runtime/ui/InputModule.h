#pragma once

#include <span>

#include "runtime/scene/Component.h"

namespace rt {

/// Turns a device other than the pointer into moves, submits and cancels for the EventSystem.
///
/// One module runs at a time: from the frame in which it wants to, until the pointer is pressed, another
/// module wants to, or it is deactivated. Overrides of OnActivate and OnDeactivate call the base.
class InputModule : public Component {
 public:
  /// The live modules, in the order of activation.
  static std::span<const Ref<InputModule>> All();

  /// Asked in every frame. The base allows it whenever the module is live.
  virtual bool WantsToRun() const { return isLive(); }
  virtual void OnRunBegin() {}
  virtual void OnRunEnd() {}
  /// In every frame of its run, the first included, before any OnFrame.
  virtual void Process() = 0;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace rt
