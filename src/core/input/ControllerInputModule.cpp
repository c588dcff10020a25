/*
 * Turns named axes and buttons into move, submit and cancel events for the selected control. The
 * module asks to run as soon as one of its inputs is in use, selects a first control when it
 * begins and clears the selection when it ends. While it runs, each Process tries a move first and
 * looks at the buttons only if no move was used.
 */
#include "core/input/ControllerInputModule.h"

#include "runtime/input/Input.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/EventSystem.h"

namespace {

constexpr float DEAD_ZONE = 0.6F;

/// A fresh press counts in full, however far the axis has come.
float SnappedAxis(std::string_view name) {
  const float value = rt::Input::NamedAxis(name);
  // A press read at 0.2 becomes 1 and so clears the dead zone at once; a value of 0 stays 0.
  return rt::Input::NamedPressed(name) ? glm::sign(value) : value;
}

}  // namespace

void ControllerInputModule::Describe(rt::Type<ControllerInputModule>& type) {
  RT_FIELDS(type, m_HorizontalAxis, m_VerticalAxis, m_SubmitButton, m_CancelButton, m_InputActionsPerSecond);
}
RT_REGISTER(ControllerInputModule);

bool ControllerInputModule::WantsToRun() const {
  return InputModule::WantsToRun() &&
         (rt::Input::NamedPressed(m_SubmitButton) || rt::Input::NamedPressed(m_CancelButton) ||
          rt::Input::NamedAxis(m_HorizontalAxis) != 0 || rt::Input::NamedAxis(m_VerticalAxis) != 0);
}

void ControllerInputModule::OnRunBegin() { rt::EventSystem::SelectFirst(); }

void ControllerInputModule::OnRunEnd() { rt::EventSystem::Select(nullptr); }

void ControllerInputModule::Process() {
  if (!SendMove()) SendSubmitAndCancel();
}

bool ControllerInputModule::SendMove() {
  const double now = rt::Time::unscaledNow();
  const bool isFreshPress =
      rt::Input::NamedPressed(m_HorizontalAxis) || rt::Input::NamedPressed(m_VerticalAxis);
  // A fresh press skips the wait. At 10 actions per second, a move at 5.0 s holds back a held
  // direction until after 5.1 s.
  if (!isFreshPress && now <= m_NextAction) return false;

  // The wait starts even if the axes turn out to be at rest. A rate of 0 makes it endless, leaving
  // fresh presses only.
  m_NextAction = now + 1 / m_InputActionsPerSecond;
  const rt::Vec2 move(SnappedAxis(m_HorizontalAxis), SnappedAxis(m_VerticalAxis));
  // No direction counts as no move, which lets Process go on to the buttons.
  return move != rt::Vec2() && rt::EventSystem::SendMove(rt::EventSystem::DirectionOf(move, DEAD_ZONE));
}

void ControllerInputModule::SendSubmitAndCancel() const {
  if (rt::Input::NamedPressed(m_SubmitButton)) rt::EventSystem::SendSubmit();
  if (rt::Input::NamedPressed(m_CancelButton)) rt::EventSystem::SendCancel();
}
