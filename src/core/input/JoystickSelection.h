#pragma once

#include <vector>

#include "core/framework/Singleton.h"

/// Shows the touch panel of the player's control type, laid out for the player's hand.
class JoystickSelection : public Orlenta::Singleton<JoystickSelection> {
 public:
  static void Describe(rt::Type<JoystickSelection>& type);

  rt::Ref<rt::Object> joyStickTypeA;
  rt::Ref<rt::Object> joyStickTypeB;
  rt::Ref<rt::Object> joyStickTypeC;
  rt::Ref<rt::Object> joyStickTypeD;
  rt::Ref<rt::Object> joyStickTypeZ;  ///< Optional; never shown.
  rt::Ref<rt::Object> uiTurnTypeA;
  rt::Ref<rt::Object> uiTurnTypeB;
  rt::Ref<rt::Object> currentType;  ///< The panel that is shown.
  std::vector<rt::Ref<rt::Object>> RightObject;
  std::vector<rt::Ref<rt::Object>> LeftObject;

  /// For after the control type or the hand has changed.
  void UpdateDisplay();
  void ReverseUI() const;

 protected:
  void OnActivate() override { UpdateDisplay(); }
};
