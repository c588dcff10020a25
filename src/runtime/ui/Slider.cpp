/*
 * Turns presses, drags and sideways moves into a number between two ends. These inputs all end in
 * the value setter, which rounds, clamps, redraws the markers and only then calls the listeners.
 * The registered field bypasses that setter, so activation clamps it without calling anyone, and
 * the markers are redrawn after the frame.
 */
#include "runtime/ui/Slider.h"

#include "runtime/scene/Object.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Survey.h"

namespace rt {
namespace {

constexpr float DEFAULT_STEP_COUNT = 20;

}  // namespace

void Slider::Describe(Type<Slider>& type) {
  type.Extends<Selectable>();
  RT_FIELDS(type, min, max, whole, step, fill, handle, onChange);
  type.Field("value", &Slider::_value);
}
RT_REGISTER(Slider);

void Slider::value(float wanted) {
  const float allowed = Clamp(whole ? std::round(wanted) : wanted, min, max);
  // An unchanged value stops here, so a listener that sets the same value again starts no second
  // round of calls.
  if (allowed == _value) return;
  _value = allowed;
  Show();
  onChange.Invoke(*this, Argument(allowed));
}

void Slider::Nudge(int steps) {
  // With ends 0 and 1 and no step given, one nudge adds 1 / 20 = 0.05.
  const float length = step > 0 ? step : whole ? 1 : (max - min) / DEFAULT_STEP_COUNT;
  value(_value + steps * length);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsUsable()) return;
  // The marker moves with the value, so the pointer is measured against its parent, which stays
  // put.
  const Ref<RectTransform> marker = handle ? handle : fill;
  const Ref<Transform> parent = marker ? marker->transform().parent() : nullptr;
  const Object& track = parent ? parent->object() : object();
  const Rect area = RectTransform::AreaOf(track);
  const float x = ScreenMappingOf(track).Undo(event.position).x;
  value(Lerp(min, max, Progress(area.min().x, area.max().x, x)));
}

bool Slider::OnMove(MoveDirection direction) {
  const bool isSideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
  if (!isSideways || pad != Pad::Automatic || !IsUsable()) return Selectable::OnMove(direction);
  Nudge(direction == MoveDirection::Right ? 1 : -1);
  return true;
}

void Slider::OnActivate() {
  Selectable::OnActivate();
  Require(min <= max, "min", "above max");
  _value = Clamp(_value, min, max);
  Show();
}

/// The ends are plain fields, and an animation may write the value.
void Slider::OnAfterFrame() { Show(); }

void Slider::Show() const {
  const float share = Progress(min, max, _value);
  // A value of 5 between 0 and 20 fills the left quarter; the handle sits at 0.25, halfway up.
  if (fill) fill->span = Rect{0, 0, share, 1};
  if (handle) handle->span = Rect{share, 0.5F, 0, 0};
}

}  // namespace rt
