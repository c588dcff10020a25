#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/host/InputPort.h"
#include "runtime/input/Controls.h"

namespace rt {

/// A key or a button in this frame and the one before.
struct Switch {
  bool held = false;
  bool wasHeld = false;

  bool changed() const { return held != wasHeld; }
  bool pressed() const { return held && !wasHeld; }
  bool released() const { return !held && wasHeld; }

  /// Two switches as one, which is held while either is.
  friend Switch operator|(Switch a, Switch b) { return {a.held || b.held, a.wasHeld || b.wasHeld}; }
};

using SwitchTest = bool (*)(Switch);
inline bool IsHeld(Switch control) { return control.held; }
inline bool IsPressed(Switch control) { return control.pressed(); }

/// Whether a query for `asked`, which may be `ANY_PAD`, takes in `pad`.
constexpr bool Covers(int asked, int pad) { return asked == ANY_PAD || asked == pad; }

/// The physical controls, before any binding: the port's events, folded into one state a frame.
class InputState {
 public:
  /// The state that `Input` and `VirtualInput` read.
  static InputState& current();

  void Advance(InputPort& port);

  Switch KeyState(Key key) const;
  /// `pad` is one pad, from 1 on.
  Switch ButtonState(PadButton button, int pad) const;
  /// Whether the button passes `test` on a pad that `asked` covers. Each pad is tested on its own, so that
  /// one player's held button does not hide another's press.
  bool AnyButton(PadButton button, int asked, SwitchTest test) const {
    for (int pad = 1; pad <= MAX_PADS; ++pad) {
      if (Covers(asked, pad) && test(ButtonState(button, pad))) return true;
    }
    return false;
  }
  /// `pad` may be `ANY_PAD`, which answers the largest deflection.
  float Axis(PadAxis axis, int pad) const;
  bool IsConnected(int pad) const { return IsPad(pad) && pads[pad - 1].connected; }

  std::vector<Touch> touches;
  Switch pointer;
  Vec2 pointerPosition;
  float wheel = 0;
  std::string typedText;
  Quat gyroAttitude;

 private:
  struct Pad {
    bool connected = false;
    std::array<Switch, PAD_BUTTON_COUNT> buttons{};
    std::array<float, PAD_AXIS_COUNT> axes{};
  };

  static bool IsPad(int pad) { return pad >= 1 && pad <= MAX_PADS; }

  void Age();

  // Each answers false when its control has changed in this frame already, and the event has to wait.
  bool Apply(const KeyEvent& event);
  bool Apply(const TextEvent& event);
  bool Apply(const TouchEvent& event);
  bool Apply(const HoverEvent& event);
  bool Apply(const WheelEvent& event);
  bool Apply(const PadPlugEvent& event);
  bool Apply(const PadButtonEvent& event);
  bool Apply(const PadAxisEvent& event);
  bool Apply(const GyroEvent& event);

  std::array<Switch, KEY_COUNT> keys{};
  std::array<Pad, MAX_PADS> pads{};
  std::vector<InputEvent> waiting;
};

/// Whichever is further from zero; on a tie the first.
inline float Stronger(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

}  // namespace rt
