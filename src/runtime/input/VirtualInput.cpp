#include "runtime/input/VirtualInput.h"

#include <cstdint>
#include <map>
#include <string>

#include "runtime/host/Static.h"
#include "runtime/host/Time.h"
#include "runtime/input/InputSettings.h"
#include "runtime/input/InputState.h"

namespace rt {
namespace {

/// What code has written under one name.
struct Written {
  int registrations = 0;
  float axis = 0;
  bool held = false;
  std::int64_t pressFrame = -1;
};

auto& written = Static<std::map<std::string, Written, std::less<>>>();

Written& Entry(std::string_view name) {
  const auto found = written.find(name);
  // The transparent comparison lets find() take the view as it is; a string is built only for a
  // new name.
  return found != written.end() ? found->second : written[std::string(name)];
}

bool AnyBound(std::string_view name, int pad, SwitchTest test) {
  const InputBinding& binding = InputSettings::current().Virtual(name);
  const InputState& state = InputState::current();
  const bool hasKeys = pad == ANY_PAD || pad == 1;
  return (hasKeys && test(state.KeyState(binding.key))) || state.AnyButton(binding.positive, pad, test);
}

}  // namespace

void VirtualInput::RegisterAxis(std::string_view name) { ++Entry(name).registrations; }

void VirtualInput::UnregisterAxis(std::string_view name) {
  Written& entry = Entry(name);
  // With two registrations, the first to go leaves the value alone and the second clears it. A
  // surplus call does not push the count below 0.
  if (entry.registrations > 0 && --entry.registrations == 0) entry.axis = 0;
}

void VirtualInput::WriteAxis(std::string_view name, float value) {
  Written& entry = Entry(name);
  // An infinity or NaN is stored as 0, so it cannot spread into the sum that Axis returns.
  if (entry.registrations > 0) entry.axis = std::isfinite(value) ? value : 0;
}

float VirtualInput::Axis(std::string_view name, int pad) {
  return Axis(name, pad, InputSettings::current().Virtual(name).scale);
}

float VirtualInput::Axis(std::string_view name, int pad, float padScale) {
  const InputBinding& binding = InputSettings::current().Virtual(name);
  const InputState& state = InputState::current();
  const int buttons =
      state.AnyButton(binding.positive, pad, IsHeld) - state.AnyButton(binding.negative, pad, IsHeld);
  // Only the physical part is scaled, and the sum is not clamped: 0.5 written plus a full stick at
  // scale 2 gives 2.5.
  return Entry(name).axis + Stronger(state.Axis(binding.axis, pad), static_cast<float>(buttons)) * padScale;
}

void VirtualInput::Press(std::string_view name) {
  Written& entry = Entry(name);
  // Repeated calls while the button is held do not count as new presses.
  if (!entry.held) entry.pressFrame = Time::frame();
  entry.held = true;
}

// Leaves `pressFrame` alone, so a press and release within one frame still reads as pressed in it.
void VirtualInput::Release(std::string_view name) { Entry(name).held = false; }

bool VirtualInput::Held(std::string_view name, int pad) {
  return Entry(name).held || AnyBound(name, pad, IsHeld);
}

bool VirtualInput::Pressed(std::string_view name, int pad) {
  return Entry(name).pressFrame == Time::frame() || AnyBound(name, pad, IsPressed);
}

}  // namespace rt
