#pragma once

#include <vector>

#include "runtime/host/InputPort.h"

namespace platform {

/// Input that tests and tools make up. The game sees it from the next frame on.
class HeadlessInput : public rt::InputPort {
 public:
  void Send(rt::InputEvent event);

  void Hold(rt::Key key, bool down = true) { Send(rt::KeyEvent{key, down}); }
  /// Down for one frame.
  void Press(rt::Key key) {
    Hold(key, true);
    Hold(key, false);
  }

  /// A pad must be connected before its buttons and axes count.
  void Connect(int pad, bool connected = true) { Send(rt::PadPlugEvent{pad, connected}); }
  void Hold(int pad, rt::PadButton button, bool down = true) { Send(rt::PadButtonEvent{pad, button, down}); }
  void Press(int pad, rt::PadButton button) {
    Hold(pad, button, true);
    Hold(pad, button, false);
  }
  void Tilt(int pad, rt::PadAxis axis, float value) { Send(rt::PadAxisEvent{pad, axis, value}); }

  /// Positions are screen pixels from the bottom left.
  void TouchDown(rt::Vec2 position, int finger = 0) {
    Send(rt::TouchEvent{finger, rt::TouchPhase::Began, position});
  }
  void TouchMove(rt::Vec2 position, int finger = 0) {
    Send(rt::TouchEvent{finger, rt::TouchPhase::Moved, position});
  }
  void TouchUp(rt::Vec2 position, int finger = 0) {
    Send(rt::TouchEvent{finger, rt::TouchPhase::Ended, position});
  }
  /// Down in one frame and up in the next.
  void Tap(rt::Vec2 position, int finger = 0) {
    TouchDown(position, finger);
    TouchUp(position, finger);
  }

  void Drain(std::vector<rt::InputEvent>& events) override;
  void EnableGyro() override {}

 private:
  std::vector<rt::InputEvent> queue;
};

}  // namespace platform
