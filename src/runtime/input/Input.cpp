#include "runtime/input/Input.h"

#include "runtime/host/Ports.h"
#include "runtime/input/InputSettings.h"
#include "runtime/input/InputState.h"

namespace rt {
namespace {

// The pad that the keys in `keysAsPad` belong to: a query for pad 1 or `ANY_PAD` sees them, one
// for pads 2 to 4 does not.
constexpr int PAD_OF_KEYS = 1;

const InputState& state() { return InputState::current(); }

/// A key together with the pad buttons that stand in for it.
Switch BoundKey(Key key) {
  Switch result = state().KeyState(key);
  for (const StandIn& standIn : InputSettings::current().buttonsAsKeys) {
    if (standIn.key != key) continue;
    for (int pad = 1; pad <= MAX_PADS; ++pad) result = result | state().ButtonState(standIn.button, pad);
  }
  return result;
}

/// Whether the button passes `test` on a pad that `asked` covers, or a key that stands in for it does.
bool AnyButton(PadButton button, int asked, SwitchTest test) {
  if (state().AnyButton(button, asked, test)) return true;
  if (!Covers(asked, PAD_OF_KEYS)) return false;
  for (const StandIn& standIn : InputSettings::current().keysAsPad) {
    // Takes the raw key, not BoundKey. Otherwise a pad button lent to that key would come back as
    // a different button.
    if (standIn.button == button && test(state().KeyState(standIn.key))) return true;
  }
  return false;
}

// 1 or -1 for one button alone, 0 for both or neither.
float Opposed(PadButton negative, PadButton positive, int pad) {
  return static_cast<float>(Input::Held(positive, pad) - Input::Held(negative, pad));
}

}  // namespace

bool Input::Held(Key key) { return BoundKey(key).held; }
bool Input::Pressed(Key key) { return BoundKey(key).pressed(); }
bool Input::Released(Key key) { return BoundKey(key).released(); }
std::string_view Input::typedText() { return state().typedText; }

std::span<const Touch> Input::touches() { return state().touches; }
bool Input::pointerHeld() { return state().pointer.held; }
bool Input::pointerPressed() { return state().pointer.pressed(); }
bool Input::pointerReleased() { return state().pointer.released(); }
Vec2 Input::pointerPosition() { return state().pointerPosition; }
float Input::wheel() { return state().wheel; }

bool Input::Held(PadButton button, int pad) { return AnyButton(button, pad, IsHeld); }
bool Input::Pressed(PadButton button, int pad) { return AnyButton(button, pad, IsPressed); }
float Input::Axis(PadAxis axis, int pad) { return state().Axis(axis, pad); }

Vec2 Input::LeftStick(int pad) { return {Axis(PadAxis::LeftX, pad), Axis(PadAxis::LeftY, pad)}; }

Vec2 Input::DPad(int pad) {
  return {Opposed(PadButton::Left, PadButton::Right, pad), Opposed(PadButton::Down, PadButton::Up, pad)};
}

bool Input::IsPadConnected(int pad) { return state().IsConnected(pad); }

int Input::connectedPads() {
  int count = 0;
  for (int pad = 1; pad <= MAX_PADS; ++pad) count += IsPadConnected(pad);
  return count;
}

float Input::NamedAxis(std::string_view name) {
  const InputBinding& binding = InputSettings::current().Named(name);
  const float buttons = Opposed(binding.negative, binding.positive, ANY_PAD);
  // With the stick at -0.4, the positive button held and a scale of 1, the button wins and the
  // result is 1. On a tie, such as a stick at -1 against that button, the stick wins.
  return Stronger(Axis(binding.axis, ANY_PAD), buttons) * binding.scale;
}

bool Input::NamedPressed(std::string_view name) {
  const InputBinding& binding = InputSettings::current().Named(name);
  // The key is read through BoundKey, so a pad button lent to it counts as well.
  return Pressed(binding.positive, ANY_PAD) || Pressed(binding.negative, ANY_PAD) || Pressed(binding.key);
}

void Input::EnableGyro() { ports().input->EnableGyro(); }
Quat Input::gyroAttitude() { return state().gyroAttitude; }

void Input::BeginFrame() { InputState::current().Advance(*ports().input); }

}  // namespace rt
