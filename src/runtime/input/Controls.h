#pragma once

#include "runtime/math/Math.h"

namespace rt {

// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Up, Down, Left, Right,
  Space, Enter, Backspace, Delete, Tab,
  Escape,  ///< Also a phone's back key.
};

/// The game passes the first ten as numbers, so their order is fixed. The last four are the D-pad.
enum class PadButton {
  None = -1,
  A, B, Y, X, RightShoulder, LeftShoulder, RightStick, LeftStick, Back, Start,
  Up, Down, Left, Right,
};
// clang-format on

/// Sticks run from -1 to 1 with up positive, triggers from 0 to 1.
enum class PadAxis { None = -1, LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };

inline constexpr int KEY_COUNT = static_cast<int>(Key::Escape) + 1;
inline constexpr int PAD_BUTTON_COUNT = static_cast<int>(PadButton::Right) + 1;
inline constexpr int PAD_AXIS_COUNT = static_cast<int>(PadAxis::RightTrigger) + 1;

/// Pads are numbered from 1 to `MAX_PADS`; `ANY_PAD` reads all of them as one.
inline constexpr int ANY_PAD = 0;
inline constexpr int MAX_PADS = 4;

/// The finger id of the touch that the left mouse button makes. Real fingers count from 0.
inline constexpr int MOUSE_FINGER = 100;

enum class TouchPhase { Began, Moved, Resting, Ended, Cancelled };

/// One finger in one frame. Positions are screen pixels from the bottom left.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};  ///< Movement since the previous frame.

  /// False in the touch's last frame.
  bool isDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

}  // namespace rt
