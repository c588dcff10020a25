#pragma once

#include "core/screens/ScreenBase.h"

namespace rt {
class Camera;
}
class FrameInOut;

/// Base of the small overlay screens. Button B does what the back key does.
class PopupScreen : public ScreenBase {
 public:
  static void Describe(rt::Type<PopupScreen>& type);

  rt::Ref<rt::Camera> _camera;      ///< Kept over the whole screen; optional.
  rt::Ref<FrameInOut> _frameInOut;  ///< Optional.

  /// Slides the frame out, then hides the screen.
  void Close() override;
  void AndroidBack() override { Close(); }

 protected:
  void OnFrame() override;

  /// Hides the screen at once, unless it is hidden already: each hiding pops the back-key stack.
  void Hide();
  /// After Close has hidden the screen.
  virtual void OnClosed() {}

 private:
  rt::Routine IEClose();

  rt::RoutineHandle closing;
};
