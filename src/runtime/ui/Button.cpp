/*
 * A pointer click and Use both go through Click, so neither reaches onClick while the button is
 * unusable.
 */
#include "runtime/ui/Button.h"

namespace rt {

void Button::Describe(Type<Button>& type) {
  type.Extends<Selectable>();
  RT_FIELDS(type, onClick);
  RT_OPERATIONS(type, Click);
}
RT_REGISTER(Button);

void Button::Click() {
  if (IsUsable()) onClick.Invoke(*this);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) { Click(); }

}  // namespace rt
