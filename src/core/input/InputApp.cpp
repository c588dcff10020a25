/*
 * Answers the questions of menus and craft straight from the current state of the pads and keeps
 * no state of its own. The face-button checks need the option settings to exist and accept pads 0
 * to 2 only, while the menu checks pass any pad number on to the input system.
 */
#include "core/input/InputApp.h"

#include "runtime/input/Input.h"
#include "runtime/input/VirtualInput.h"

namespace {

using rt::PadButton;

constexpr int LAST_PLAYER_PAD = 2;

// Compares sizes but keeps the sign: a stick at 0.3 and a D-pad at -1 give -1. A tie goes to the
// stick.
float Further(float stick, float dPad) { return std::abs(dPad) > std::abs(stick) ? dPad : stick; }

bool AnyFaceButton(int pad, bool (*isDown)(PadButton, int)) {
  if (!OptionSetting::Instance() || pad < rt::ANY_PAD || pad > LAST_PLAYER_PAD) return false;
  return isDown(PadButton::A, pad) || isDown(PadButton::B, pad) || isDown(PadButton::X, pad) ||
         isDown(PadButton::Y, pad);
}

}  // namespace

rt::Vec2 GetLstickOrDpadAxis(int index) {
  const rt::Vec2 stick = rt::Input::LeftStick(index);
  const rt::Vec2 dPad = rt::Input::DPad(index);
  return {Further(stick.x, dPad.x), Further(stick.y, dPad.y)};
}

namespace InputApp {

// Stays true for as long as a button is held, whereas isBtnDown answers true only in the frame of
// the press.
bool isBtnEnter(int select, OptionSetting::KeyConfig /*conf*/) {
  return AnyFaceButton(select, rt::Input::Held);
}
bool isBtnDown(int select, OptionSetting::KeyConfig /*conf*/) {
  return AnyFaceButton(select, rt::Input::Pressed);
}

bool isShot(int select) { return isBtnEnter(select, OptionSetting::KeyConfig::Shot); }
bool isTurnMarker(int select) { return isBtnEnter(select, OptionSetting::KeyConfig::Marker); }
bool isOption(int select) { return rt::VirtualInput::Pressed("Option", select); }

float GetTurnAxis(int select) { return isBtnEnter(1) ? rt::Input::LeftStick(select).x : 0; }
// A full push of 1 gives 0.005, so the result is a small step rather than a direction of length 1.
float GetPCMoveH(int select) { return GetLstickOrDpadAxis(select).x * moveAxisScale; }
float GetPCMoveV(int select) { return GetLstickOrDpadAxis(select).y * moveAxisScale; }

// A confirms and B cancels. Both report the press itself, so holding the button does not confirm
// again in the next frame.
bool isOK(int select) { return isSelect(PadButton::A, select); }
bool isCancel(int select) { return isSelect(PadButton::B, select); }
bool isSelect(PadButton btn, int select) { return rt::Input::Pressed(btn, select); }
bool isAllSelect(PadButton btn) { return isSelect(btn, rt::ANY_PAD); }
bool isOKWithAll() { return isOK(rt::ANY_PAD); }
bool isEnterWithAll(PadButton btn) { return rt::Input::Held(btn, rt::ANY_PAD); }

}  // namespace InputApp
