#pragma once

#include <string>

#include "runtime/ui/InputModule.h"

/// Moves the selection of the UI with a pad, and submits and cancels.
class ControllerInputModule : public rt::InputModule {
 public:
  static void Describe(rt::Type<ControllerInputModule>& type);

  std::string m_HorizontalAxis = "Horizontal";
  std::string m_VerticalAxis = "Vertical";
  std::string m_SubmitButton = "Submit";
  std::string m_CancelButton = "Cancel";
  float m_InputActionsPerSecond = 10;

  const std::string& horizontalAxis() const { return m_HorizontalAxis; }
  void horizontalAxis(std::string value) { m_HorizontalAxis = std::move(value); }
  const std::string& verticalAxis() const { return m_VerticalAxis; }
  void verticalAxis(std::string value) { m_VerticalAxis = std::move(value); }
  const std::string& submitButton() const { return m_SubmitButton; }
  void submitButton(std::string value) { m_SubmitButton = std::move(value); }
  const std::string& cancelButton() const { return m_CancelButton; }
  void cancelButton(std::string value) { m_CancelButton = std::move(value); }

  bool WantsToRun() const override;
  void OnRunBegin() override;
  void OnRunEnd() override;
  void Process() override;

 private:
  /// Answers whether the selected control used a move.
  bool SendMove();
  void SendSubmitAndCancel() const;

  double m_NextAction = 0;  ///< The unscaled time from which a held direction moves again.
};
