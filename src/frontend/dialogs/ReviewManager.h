#pragma once

#include "frontend/dialogs/PopupScreen.h"

namespace rt {
class Text;
}

/// Asks the player to review the game.
class ReviewManager : public PopupScreen {
 public:
  static void Describe(rt::Type<ReviewManager>& type);

  rt::Ref<rt::Text> _translate;  ///< The request, in English until there is a translator.

  void SetActive(bool isHide) override;
  void AndroidBack() override { Hide(); }
  void ClickReview();

 protected:
  void OnFrame() override;

 private:
  void TranslateOnce();

  bool _translated = false;
};
