#pragma once

#include <span>
#include <string_view>

#include "runtime/input/Controls.h"

namespace rt {

/// The state of keys, touches, pads and the gyroscope, fixed at the start of each frame.
///
/// "Held" is the state; "pressed" and "released" are true for the one frame of the change. A control changes
/// at most once a frame, so a press shorter than a frame is held for one frame and released in the next.
class Input {
 public:
  static bool Held(Key key);
  static bool Pressed(Key key);
  static bool Released(Key key);
  /// The characters typed since the previous frame, as UTF-8.
  static std::string_view typedText();

  /// Oldest first. The left mouse button is one of them. Valid until the next frame.
  static std::span<const Touch> touches();

  /// The primary pointer is the mouse or the oldest touch; it is held while any touch is down.
  static bool pointerHeld();
  static bool pointerPressed();
  static bool pointerReleased();
  /// Screen pixels from the bottom left. It also follows a mouse with no button down.
  static Vec2 pointerPosition();
  /// Notches that the mouse wheel turned since the previous frame; away from the player is positive.
  static float wheel();

  /// A pad that is not connected, or whose number is out of range, reads as released. The keys that the
  /// settings lend to pad 1 show in all of these but the two connection queries.
  static bool Held(PadButton button, int pad);
  static bool Pressed(PadButton button, int pad);
  static float Axis(PadAxis axis, int pad);
  static Vec2 LeftStick(int pad);
  static Vec2 DPad(int pad);
  static bool IsPadConnected(int pad);
  static int connectedPads();

  /// The UI's named controls ("Horizontal", "Vertical", "Submit", "Cancel"), read from any pad. An axis
  /// counts as pressed when one of its two buttons is. An unknown name reads as released.
  static float NamedAxis(std::string_view name);
  static bool NamedPressed(std::string_view name);

  /// Turns the gyroscope on. Until then, and on a device without one, its attitude is the identity.
  static void EnableGyro();
  static Quat gyroAttitude();

  /// Takes in what the input port has gathered. The world calls it first in every frame.
  static void BeginFrame();
};

}  // namespace rt
