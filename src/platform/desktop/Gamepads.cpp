/*
 * Turns SDL's game controller events into the runtime's input events and sends rumble back to the
 * pads. Translate looks up SDL's instance id in the pad slots to get a player-facing number, and
 * events from devices without a number are dropped. Numbers start at 1, so slot `number - 1`
 * belongs to pad `number`, and 0 can stand for no pad. Plugging and unplugging change the slots
 * that the button, axis and rumble paths read.
 */
#include "platform/desktop/Gamepads.h"

namespace platform {
namespace {

/// A stick rests anywhere inside the first radius, and a worn one reaches no further than the second.
constexpr float DEAD_ZONE = 0.2F;
constexpr float FULL_TILT = 0.9F;
// SDL takes motor strengths up to 0xFFFF, so this is three quarters of full power.
constexpr std::uint16_t RUMBLE_STRENGTH = 0xC000;

rt::PadButton ButtonOf(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return rt::PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return rt::PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return rt::PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return rt::PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return rt::PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return rt::PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return rt::PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return rt::PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return rt::PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return rt::PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return rt::PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return rt::PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return rt::PadButton::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return rt::PadButton::Right;
    default: return rt::PadButton::None;
  }
}

/// The dead zone is round, so that it bends no direction.
void SendStick(int pad, rt::Vec2 raw, rt::PadAxis xAxis, rt::PadAxis yAxis,
               std::vector<rt::InputEvent>& out) {
  // Direction and length are handled apart: both axes are scaled by one factor taken from the
  // length of the whole vector, so a diagonal push keeps its angle.
  const rt::Vec2 tilt = rt::Normalized(raw) * rt::Progress(DEAD_ZONE, FULL_TILT, glm::length(raw));
  out.emplace_back(rt::PadAxisEvent{pad, xAxis, tilt.x});
  out.emplace_back(rt::PadAxisEvent{pad, yAxis, tilt.y});
}

}  // namespace

Gamepads::Gamepads() : subsystem(SDL_INIT_GAMECONTROLLER) {}

void Gamepads::Translate(const SDL_Event& event, std::vector<rt::InputEvent>& out) {
  switch (event.type) {
    // The device index in the event is not used; the scan goes through the whole device list and
    // skips pads that already have a number.
    case SDL_CONTROLLERDEVICEADDED: AdoptNewPads(out); break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (const int number = NumberOf(event.cdevice.which)) Unplug(number, out);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const int number = NumberOf(event.cbutton.which)) {
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        // A button without a counterpart is still reported, as `None`.
        out.emplace_back(rt::PadButtonEvent{number, ButtonOf(event.cbutton.button), down});
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (const int number = NumberOf(event.caxis.which)) {
        MoveAxis(number, event.caxis.axis, static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX,
                 out);
      }
      break;
    default: break;
  }
}

void Gamepads::Rumble(std::uint32_t milliseconds) {
  for (const Pad& pad : pads) {
    if (pad.handle)
      SDL_GameControllerRumble(pad.handle.get(), RUMBLE_STRENGTH, RUMBLE_STRENGTH, milliseconds);
  }
}

// Also finds the lowest free number when asked for `NO_DEVICE`, because an empty slot holds that
// id. With pads 1 and 2 plugged in and 1 then removed, the next pad becomes 1.
int Gamepads::NumberOf(SDL_JoystickID id) const {
  for (int number = 1; number <= rt::MAX_PADS; ++number) {
    if (pads[number - 1].id == id) return number;
  }
  return NO_PAD;
}

void Gamepads::AdoptNewPads(std::vector<rt::InputEvent>& out) {
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
    const int number = NumberOf(NO_DEVICE);
    if (number == NO_PAD || NumberOf(id) != NO_PAD || !SDL_IsGameController(device)) continue;

    Pad& pad = pads[number - 1];
    pad.handle.reset(SDL_GameControllerOpen(device));
    // The id is stored only after a successful open, so a device that fails to open leaves its
    // slot free for the next one.
    if (!pad.handle) continue;
    pad.id = id;
    out.emplace_back(rt::PadPlugEvent{number, true});
  }
}

void Gamepads::Unplug(int number, std::vector<rt::InputEvent>& out) {
  // Replacing the slot closes the controller through the handle's deleter and frees the number,
  // which has to happen before the scan below can hand it out again.
  pads[number - 1] = {};
  out.emplace_back(rt::PadPlugEvent{number, false});
  AdoptNewPads(out);  // A fifth pad may have been waiting for a number.
}

void Gamepads::MoveAxis(int number, int axis, float value, std::vector<rt::InputEvent>& out) {
  Pad& pad = pads[number - 1];
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: pad.leftStick.x = value; break;
    // SDL's vertical axis grows downwards; the sign is turned so that up is positive.
    case SDL_CONTROLLER_AXIS_LEFTY: pad.leftStick.y = -value; break;
    case SDL_CONTROLLER_AXIS_RIGHTX: pad.rightStick.x = value; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: pad.rightStick.y = -value; break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      // Triggers bypass the stick's dead zone and go out as they come.
      out.emplace_back(rt::PadAxisEvent{number, rt::PadAxis::LeftTrigger, value});
      return;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      out.emplace_back(rt::PadAxisEvent{number, rt::PadAxis::RightTrigger, value});
      return;
    default: return;
  }
  // An SDL event carries one axis, but the round dead zone needs both, hence the stored raw
  // positions. Moving either stick sends both, four events in all.
  SendStick(number, pad.leftStick, rt::PadAxis::LeftX, rt::PadAxis::LeftY, out);
  SendStick(number, pad.rightStick, rt::PadAxis::RightX, rt::PadAxis::RightY, out);
}

}  // namespace platform
