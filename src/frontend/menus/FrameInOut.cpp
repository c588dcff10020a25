/*
 * Moves a frame by a fixed step each frame between its hidden and its shown offset. One handle
 * holds the current slide, and the flag tells SlideOut when it may end.
 */
#include "frontend/menus/FrameInOut.h"

#include "runtime/scene/Object.h"

namespace {

constexpr int SHOWN = 0;
constexpr int HIDDEN = -720;
constexpr int UNITS_PER_FRAME = 90;
// The slide ends only when the offset equals its target, so the steps must meet it exactly: 720 /
// 90 makes 8.
static_assert((SHOWN - HIDDEN) % UNITS_PER_FRAME == 0);

}  // namespace

RT_REGISTER(FrameInOut);

void FrameInOut::FrameInInit() {
  // Two slides at once would both move the same offset, so the earlier one is stopped.
  slide.Stop();
  frame_outflg = false;
  slide = Start(IESlide(HIDDEN, SHOWN));
}

void FrameInOut::FrameOutInit() {
  slide.Stop();
  slide = Start(IESlide(SHOWN, HIDDEN));
  // A hidden frame cannot slide, and nobody should wait for it.
  frame_outflg = slide.isRunning();
}

rt::Routine FrameInOut::SlideOut(rt::Ref<FrameInOut> frame) {
  if (frame) frame->FrameOutInit();
  while (frame && frame->frame_outflg) co_await rt::NextFrame();
}

rt::Routine FrameInOut::IESlide(int from, int to) {
  Place(from);
  co_await rt::NextFrame();
  while (top_character_pos != to) {
    Place(top_character_pos + (to > from ? UNITS_PER_FRAME : -UNITS_PER_FRAME));
    co_await rt::NextFrame();
  }
  frame_outflg = false;
}

void FrameInOut::Place(int offset) {
  top_character_pos = offset;
  transform().localPosition({0, offset, 0});
}
