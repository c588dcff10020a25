#pragma once

#include "runtime/scene/Component.h"

/// Slides a popup's frame up into view, as on every activation, and down again. It counts frames, so it also
/// moves while the clock is stopped.
class FrameInOut : public rt::Component {
 public:
  bool frame_outflg = false;  ///< A slide out is running.

  void FrameInInit();
  void FrameOutInit();
  /// For `co_await`: slides out, and ends once the frame has left.
  static rt::Routine SlideOut(rt::Ref<FrameInOut> frame);

 protected:
  void OnActivate() override { FrameInInit(); }
  void OnDeactivate() override { frame_outflg = false; }

 private:
  rt::Routine IESlide(int from, int to);
  void Place(int offset);

  int top_character_pos = 0;  ///< Canvas units above the resting place.
  rt::RoutineHandle slide;
};
