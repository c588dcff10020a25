/*
 * Passes simple touch events on: a press and its release to a named virtual button, a slider's
 * value to the player's settings, and a duration to the device's vibrator.
 */
#include "core/input/TouchHelpers.h"

#include "runtime/host/Device.h"
#include "runtime/input/VirtualInput.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "stage/gamestate/PlayerInfo.h"

void TouchButton::Describe(rt::Type<TouchButton>& type) { RT_FIELDS(type, buttonName); }
RT_REGISTER(TouchButton);

void TouchButton::OnPointerDown(const rt::PointerEvent& /*event*/) { rt::VirtualInput::Press(buttonName); }

void TouchButton::OnPointerUp(const rt::PointerEvent& /*event*/) { rt::VirtualInput::Release(buttonName); }

// The component may go inactive under a finger; without this the virtual button could stay down.
void TouchButton::OnDeactivate() { rt::VirtualInput::Release(buttonName); }

RT_REGISTER(InvisibleGraphic);

void GyroController::Describe(rt::Type<GyroController>& type) {
  RT_FIELDS(type, slider, value);
  RT_OPERATIONS(type, OnChangeValue);
}
RT_REGISTER(GyroController);

void GyroController::OnChangeValue() const {
  // Both references are needed before anything happens: if one is absent, the sensitivity is not
  // stored either.
  if (!Require(slider && value, "slider or value")) return;
  value->text = fmt::format("{}", slider->value());
  PlayerInfo::gyroSensitivity(slider->value());
}

void MobileVibration::Vibrate(std::int64_t milliseconds) { rt::Device::Vibrate(milliseconds); }
