/*
 * Flips a stored state on a click or submit, shows the matching mark and then tells the listeners.
 * Activation only refreshes the marks, without a call to the listeners.
 */
#include "runtime/ui/Toggle.h"

#include "runtime/scene/Object.h"

namespace rt {

void Toggle::Describe(Type<Toggle>& type) {
  type.Extends<Selectable>();
  RT_FIELDS(type, onMark, offMark, onChange);
  type.Field("isOn", &Toggle::_isOn);
}
RT_REGISTER(Toggle);

void Toggle::isOn(bool value) {
  // Setting the present state again calls nobody.
  if (value == _isOn) return;
  _isOn = value;
  ShowMarks();
  onChange.Invoke(*this, Argument(value ? 1.0 : 0.0));
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
  if (IsUsable()) Use();
}

void Toggle::OnActivate() {
  Selectable::OnActivate();
  ShowMarks();
}

void Toggle::ShowMarks() const {
  if (onMark) onMark->active(_isOn);
  if (offMark) offMark->active(!_isOn);
}

}  // namespace rt
