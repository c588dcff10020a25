/*
 * Keeps a number and its slider in step, whichever of the two changes.
 */
#include "frontend/menus/options/MenuOptionSelectGauge.h"

#include "runtime/ui/Slider.h"

template <class Number>
void MenuOptionGauge<Number>::Describe(rt::Type<MenuOptionGauge>& type) {
  type.template Extends<MenuOptionText>();
  RT_FIELDS(type, currentValue, maxValue, minValue, gauge);
  RT_OPERATIONS(type, OnUpdateGauge);
}

template <class Number>
void MenuOptionGauge<Number>::Value(Number value) {
  currentValue = static_cast<Number>(rt::Clamp(value, minValue, maxValue));
  // currentValue is set first, so the slider's report of this change finds both equal and ends
  // there.
  if (gauge) gauge->value(currentValue);
  if (onChange) onChange(currentValue);
}

template <class Number>
void MenuOptionGauge<Number>::OnUpdateGauge() {
  // The slider also reports what Value has just given it.
  if (!gauge || gauge->value() == currentValue) return;
  Select();
  Value(static_cast<Number>(gauge->value()));
}

// The template bodies live here, so both number types must be instantiated here for other files to
// link.
template class MenuOptionGauge<int>;
template class MenuOptionGauge<float>;
RT_REGISTER(MenuOptionSelectGauge);
RT_REGISTER(MenuOptionSelectGaugeFloat);
