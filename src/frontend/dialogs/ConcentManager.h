#pragma once

#include <vector>

#include "frontend/dialogs/PopupScreen.h"

namespace rt {
class Toggle;
}

/// Holds up the start of the application until the player has agreed to every term.
class ConcentManager : public PopupScreen {
 public:
  static void Describe(rt::Type<ConcentManager>& type);

  std::vector<rt::Ref<rt::Toggle>> mAgree;
  /// The marks that show the first two toggles as on and as off.
  std::vector<rt::Ref<rt::Object>> onoff_on, onoff_off;

  /// Goes on if every toggle is on.
  void OnClickAgree();
  /// Stores the consent and lets start-up continue.
  void Next();
  /// Offers to quit.
  void AndroidBack() override;
};
