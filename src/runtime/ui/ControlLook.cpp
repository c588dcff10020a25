/*
 * Picks a tint from the control's state and moves the graphic's tint towards it after each frame.
 * Activation looks up both and clears wasShown, so the first OnAfterFrame jumps straight to the
 * wanted tint and later ones fade.
 */
#include "runtime/ui/ControlLook.h"

#include "runtime/scene/Object.h"
#include "runtime/ui/Graphic.h"
#include "runtime/ui/Selectable.h"

namespace rt {
namespace {

/// The share of the way to a new tint that is gone in each frame, also while the clock is stopped.
constexpr float FADE_RATE = 0.35F;
constexpr float DISABLED_ALPHA = 0.35F;

}  // namespace

void ControlLook::Describe(Type<ControlLook>& type) {
  RT_FIELDS(type, normal, selected, hovered, pressed, disabled);
}
RT_REGISTER(ControlLook);

void ControlLook::OnActivate() {
  graphic = object().Get<Graphic>();
  control = object().GetInParents<Selectable>();
  wasShown = false;
  if (Require(static_cast<bool>(graphic), "the graphic", "missing")) graphic->tint = normal;
}

void ControlLook::OnAfterFrame() {
  // Each fading step closes a share of the gap that remains: 0.65 of it is left after one frame,
  // about 0.42 after two and 0.12 after five.
  if (graphic) graphic->tint = Lerp(graphic->tint, Wanted(), wasShown ? FADE_RATE : 1);
  wasShown = true;
}

Color ControlLook::Wanted() const {
  // Without a control at or above the object, the state counts as Normal.
  switch (control ? control->state() : Selectable::State::Normal) {
    case Selectable::State::Normal: break;
    case Selectable::State::Hovered: return hovered.value_or(normal);
    case Selectable::State::Selected: return selected.value_or(normal);
    case Selectable::State::Pressed: return pressed.value_or(selected.value_or(normal));
    case Selectable::State::Disabled: return disabled.value_or(normal.WithAlpha(normal.a * DISABLED_ALPHA));
  }
  return normal;
}

}  // namespace rt
