#pragma once

#include <cstdint>
#include <string>

#include "runtime/ui/Graphic.h"
#include "runtime/ui/Handlers.h"

namespace rt {
class Slider;
class Text;
}  // namespace rt

/// Holds a virtual button down for as long as a finger is on it.
class TouchButton : public rt::Component, public rt::PressHandler {
 public:
  static void Describe(rt::Type<TouchButton>& type);

  std::string buttonName;

  void OnPointerDown(const rt::PointerEvent& event) override;
  void OnPointerUp(const rt::PointerEvent& event) override;

 protected:
  void OnDeactivate() override;
};

/// Takes part in hit tests but draws nothing.
class InvisibleGraphic : public rt::Graphic {
 public:
  void Paint(rt::Painter& /*painter*/, const rt::Rect& /*bounds*/) override {}
};

/// Sets the gyroscope's sensitivity from a slider, and shows it.
class GyroController : public rt::Component {
 public:
  static void Describe(rt::Type<GyroController>& type);

  rt::Ref<rt::Slider> slider;
  rt::Ref<rt::Text> value;

  void OnChangeValue() const;
};

/// The phone's vibrator.
namespace MobileVibration {

void Vibrate(std::int64_t milliseconds);
constexpr bool isAndroid() { return true; }

}  // namespace MobileVibration
