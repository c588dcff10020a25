#pragma once

#include <string>
#include <variant>
#include <vector>

#include "runtime/input/Controls.h"

namespace rt {

struct KeyEvent {
  Key key;
  bool down;
};

struct TextEvent {
  std::string text;  ///< UTF-8.
};

/// The left mouse button arrives as the finger `MOUSE_FINGER`.
struct TouchEvent {
  int fingerId;
  TouchPhase phase;
  Vec2 position;  ///< Screen pixels from the bottom left.
};

/// The mouse moved with no button down.
struct HoverEvent {
  Vec2 position;
};

struct WheelEvent {
  float notches;
};

struct PadPlugEvent {
  int pad;
  bool connected;
};

struct PadButtonEvent {
  int pad;
  PadButton button;
  bool down;
};

/// The value is past the hardware's dead zone already.
struct PadAxisEvent {
  int pad;
  PadAxis axis;
  float value;
};

struct GyroEvent {
  Quat attitude;
};

using InputEvent = std::variant<KeyEvent, TextEvent, TouchEvent, HoverEvent, WheelEvent, PadPlugEvent,
                                PadButtonEvent, PadAxisEvent, GyroEvent>;

/// Where the player's actions come from.
class InputPort {
 public:
  virtual ~InputPort() = default;

  /// Appends what has happened since the previous call, oldest first.
  virtual void Drain(std::vector<InputEvent>& events) = 0;
  /// Starts the gyroscope, when there is one.
  virtual void EnableGyro() = 0;
};

}  // namespace rt
