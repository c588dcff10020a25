/*
 * Asks for a review and translates its request in place. Both SetActive and OnFrame try it, since
 * the translator may not exist yet when the popup opens.
 */
#include "frontend/dialogs/ReviewManager.h"

#include "core/localisation/QuormLocalize.h"
#include "frontend/menus/LinkButton.h"
#include "runtime/ui/Text.h"

void ReviewManager::Describe(rt::Type<ReviewManager>& type) {
  type.Extends<PopupScreen>();
  RT_FIELDS(type, _translate);
  RT_OPERATIONS(type, ClickReview);
}
RT_REGISTER(ReviewManager);

void ReviewManager::SetActive(bool isHide) {
  PopupScreen::SetActive(isHide);
  TranslateOnce();
}

void ReviewManager::OnFrame() {
  PopupScreen::OnFrame();
  TranslateOnce();
}

void ReviewManager::TranslateOnce() {
  // The text serves as its own source, so the flag keeps a translation from being translated
  // again.
  if (_translated || !_translate || !QuormLocalize::Instance()) return;
  _translate->text = QuormLocalize::TranslateText(_translate->text);
  _translated = true;
}

void ReviewManager::ClickReview() {
  LinkButton::OpenDeveloperPage();
  // Hides at once, without the slide-out and OnClosed.
  Hide();
}
