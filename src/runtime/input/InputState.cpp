/*
 * Folds the port's events into one steady state for each frame. Advance first ages the old state,
 * then offers the waiting events to the Apply overloads, and last derives the pointer from the
 * touches. An Apply that answers false leaves its event in `waiting` for the next frame, which is
 * how quick changes of one control are spread out instead of lost.
 */
#include "runtime/input/InputState.h"

#include <algorithm>

#include "runtime/host/Static.h"

namespace rt {
namespace {

/// The element that an enumerator numbers, or null: the game makes some of them from plain numbers.
template <class Array, class Enum>
auto* Element(Array& array, Enum value) {
  // A negative number turns into a huge index and fails the range test. `None` needs its own test,
  // since Key::None is 0 and would pass as an index.
  const auto index = static_cast<std::size_t>(value);
  return value != Enum::None && index < array.size() ? &array[index] : nullptr;
}

bool Flip(Switch* control, bool down) {
  // An event for an unknown control counts as handled; otherwise it would wait forever.
  if (!control) return true;
  if (control->changed()) return false;
  control->held = down;
  return true;
}

}  // namespace

InputState& InputState::current() {
  static auto& state = Static<InputState>();
  return state;
}

void InputState::Advance(InputPort& port) {
  // Has to come before the events: once `wasHeld` equals `held`, each control is free to change
  // again.
  Age();
  port.Drain(waiting);
  // The predicate does the work: it applies the event, and true drops it. If down, up and down of
  // one key arrive together, the key is pressed in this frame, released in the next and pressed
  // again in the third.
  std::erase_if(waiting, [this](const InputEvent& event) {
    return std::visit([this](const auto& kind) { return Apply(kind); }, event);
  });

  pointer.held = std::any_of(touches.begin(), touches.end(), [](const Touch& t) { return t.isDown(); });
  // A touch that ended in this frame is still listed, so a release has its position. With no touch
  // left, the last position stays.
  if (!touches.empty()) pointerPosition = touches.front().position;
}

Switch InputState::KeyState(Key key) const {
  const Switch* state = Element(keys, key);
  return state ? *state : Switch();
}

Switch InputState::ButtonState(PadButton button, int pad) const {
  // at() throws for a number outside 1 to `MAX_PADS`, so a caller must pass a real pad, not
  // `ANY_PAD`.
  const Switch* state = Element(pads.at(pad - 1).buttons, button);
  return state ? *state : Switch();
}

float InputState::Axis(PadAxis axis, int pad) const {
  float strongest = 0;
  for (int i = 1; i <= MAX_PADS; ++i) {
    const float* value = Element(pads[i - 1].axes, axis);
    if (value && Covers(pad, i)) strongest = Stronger(strongest, *value);
  }
  return strongest;
}

void InputState::Age() {
  for (Switch& key : keys) key.wasHeld = key.held;
  for (Pad& pad : pads) {
    for (Switch& button : pad.buttons) button.wasHeld = button.held;
  }
  pointer.wasHeld = pointer.held;

  // Ended touches were shown for one frame and go now. The others rest until an event moves them.
  std::erase_if(touches, [](const Touch& touch) { return !touch.isDown(); });
  for (Touch& touch : touches) {
    touch.phase = TouchPhase::Resting;
    touch.delta = {};
  }
  wheel = 0;
  typedText.clear();
}

bool InputState::Apply(const KeyEvent& event) { return Flip(Element(keys, event.key), event.down); }

bool InputState::Apply(const TextEvent& event) {
  typedText += event.text;
  return true;
}

bool InputState::Apply(const TouchEvent& event) {
  const auto touch = std::find_if(touches.begin(), touches.end(),
                                  [&](const Touch& t) { return t.fingerId == event.fingerId; });
  if (touch == touches.end()) {
    // Only a beginning makes a touch; other events of an unknown finger are dropped.
    if (event.phase == TouchPhase::Began) touches.push_back({event.fingerId, event.phase, event.position});
    return true;
  }
  // A new touch shows as begun for a whole frame, and an ended one must be aged away before its
  // finger id can begin again.
  if (touch->phase == TouchPhase::Began || !touch->isDown()) return false;

  // Moves within a frame add up: from x 10 to 13 and then 18 gives a delta of 8.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  // A finger that is down cannot begin again.
  touch->phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
  return true;
}

bool InputState::Apply(const HoverEvent& event) {
  pointerPosition = event.position;
  return true;
}

bool InputState::Apply(const WheelEvent& event) {
  wheel += event.notches;
  return true;
}

bool InputState::Apply(const PadPlugEvent& event) {
  if (!IsPad(event.pad)) return true;
  Pad& pad = pads[event.pad - 1];
  pad.connected = event.connected;
  if (!event.connected) {
    // Set directly instead of through Flip, since an unplugged pad must let go at once, even of a
    // button that changed in this frame.
    for (Switch& button : pad.buttons) button.held = false;
    pad.axes = {};
  }
  return true;
}

bool InputState::Apply(const PadButtonEvent& event) {
  return !IsConnected(event.pad) || Flip(Element(pads[event.pad - 1].buttons, event.button), event.down);
}

bool InputState::Apply(const PadAxisEvent& event) {
  if (!IsConnected(event.pad)) return true;
  if (float* value = Element(pads[event.pad - 1].axes, event.axis)) *value = Clamp(event.value, -1, 1);
  return true;
}

bool InputState::Apply(const GyroEvent& event) {
  gyroAttitude = event.attitude;
  return true;
}

}  // namespace rt
