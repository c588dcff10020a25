#pragma once

#include "frontend/dialogs/PopupScreen.h"

namespace rt {
class Text;
}

/// Asks whether to quit the game.
class CloseManager : public PopupScreen {
 public:
  static void Describe(rt::Type<CloseManager>& type);

  rt::Ref<rt::Text> _text;         ///< The question, in English until the first frame.
  rt::Ref<rt::Object> _moregames;  ///< A link, which this screen never offers; optional.

  static void ClickFinish();
  static void ClickMoregames();
  void AndroidBack() override { Hide(); }

 protected:
  void OnActivate() override;
  void OnFirstFrame() override;
};
