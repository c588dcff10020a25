#pragma once

#include <vector>

#include "runtime/host/InputPort.h"

namespace rt {

/// Input that tests and tools make up. The game sees it from the next frame on.
class HeadlessInput : public InputPort {
 public:
  void Send(InputEvent event);

  void Hold(Key key, bool down = true) { Send(KeyEvent{key, down}); }
  /// Down for one frame.
  void Press(Key key);

  /// A pad must be connected before its buttons and axes count.
  void Connect(int pad, bool connected = true) { Send(PadPlugEvent{pad, connected}); }
  void Hold(int pad, PadButton button, bool down = true) { Send(PadButtonEvent{pad, button, down}); }
  void Press(int pad, PadButton button);
  void Tilt(int pad, PadAxis axis, float value) { Send(PadAxisEvent{pad, axis, value}); }

  /// Positions are screen pixels from the bottom left.
  void TouchDown(Vec2 position, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Began, position}); }
  void TouchMove(Vec2 position, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Moved, position}); }
  void TouchUp(Vec2 position, int finger = 0) { Send(TouchEvent{finger, TouchPhase::Ended, position}); }
  /// Down in one frame and up in the next.
  void Tap(Vec2 position, int finger = 0);

  void Drain(std::vector<InputEvent>& events) override;
  void EnableGyro() override {}

 private:
  std::vector<InputEvent> queue;
};

}  // namespace rt
