/*
 * Keeps the choice as a value and mirrors it in the event system's selection, so a tap that clears
 * the selection does not change the answer.
 */
#include "frontend/results/ContinueChoice.h"

#include "core/input/InputUpdater.h"
#include "core/sound/SoundManager.h"
#include "runtime/ui/EventSystem.h"

void ContinueChoice::Reset(const rt::Object& popup) {
  value = SELECTOR::Yes;
  SelectButton(popup);
}

void ContinueChoice::Step(const rt::Object& popup) {
  using enum InputUpdater::AxisButton;
  const auto isPressed = [](InputUpdater::AxisButton axis) {
    return InputUpdater::GetDownAxis(axis, rt::ANY_PAD);
  };
  if (isPressed(Left) || isPressed(Right)) {
    // The choice wraps, so either way leads to the other button.
    value = isYes() ? SELECTOR::No : SELECTOR::Yes;
    SelectButton(popup);
    SoundManager::CallSE("CURSOR");
  } else if (isPressed(Up) || isPressed(Down)) {
    // Up and down keep the choice and only put the selection back on its button.
    SelectButton(popup);
  }
}

void ContinueChoice::SelectButton(const rt::Object& popup) const {
  // A path that finds no button leaves the selection alone.
  if (const rt::Ref<rt::Transform> button = popup.transform().Find(isYes() ? yesPath : noPath))
    rt::EventSystem::Select(button->object());
}
