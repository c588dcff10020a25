#pragma once

#include <functional>

#include "frontend/menus/options/MenuOptionText.h"

/// A row whose value a slider shows and changes. Name the slider in `adjusts` too, for the pad.
template <class Number>
class MenuOptionGauge : public MenuOptionText {
 public:
  static void Describe(rt::Type<MenuOptionGauge>& type);

  Number maxValue = 20;
  Number minValue = 1;
  rt::Ref<rt::Slider> gauge;
  std::function<void(Number)> onChange;  ///< Gets each value that is set.

  Number Value() const { return currentValue; }
  /// Held within the ends.
  void Value(Number value);
  /// For the slider's change.
  void OnUpdateGauge();

 protected:
  bool hasValue() const override { return true; }

 private:
  Number currentValue = 1;
};

class MenuOptionSelectGauge : public MenuOptionGauge<int> {};
class MenuOptionSelectGaugeFloat : public MenuOptionGauge<float> {};
