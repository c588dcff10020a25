/*
 * Shows the dialog that ConfirmManager fills and passes the player's yes back to it. Hiding also
 * releases the clock that an in-play question holds.
 */
#include "frontend/dialogs/ConfirmSceneManager.h"

#include "frontend/dialogs/ConfirmManager.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

void ConfirmSceneManager::Describe(rt::Type<ConfirmSceneManager>& type) {
  type.Extends<PopupScreen>();
  RT_FIELDS(type, _text, _image);
  RT_OPERATIONS(type, ClickYes, ClickNo, Close);
}
RT_REGISTER(ConfirmSceneManager);

void ConfirmSceneManager::SetText(std::string text) const { _text->text = std::move(text); }

void ConfirmSceneManager::SetActiveText(bool isShown) const { _text->object().active(isShown); }

void ConfirmSceneManager::SetImage(std::shared_ptr<rt::Sprite> sprite) const {
  _image->sprite = std::move(sprite);
}

void ConfirmSceneManager::SetActiveImage(bool isShown) const { _image->object().active(isShown); }

void ConfirmSceneManager::ClickYes() {
  const rt::Ref<ConfirmManager> manager = ConfirmManager::Instance;
  if (!manager || !isActive) return;
  // Closing comes before the callback, so a new question asked by the action is not closed again.
  if (!manager->isIngame()) Close();
  manager->Callback();
}

// The base class is called only on a real change, to hide an open dialog or show a closed one.
void ConfirmSceneManager::SetActive(bool isHide) {
  if (isHide && ConfirmManager::Instance) ConfirmManager::Instance->resetTimescale();
  // A dialog that replaces another is still one entry of the back-key stack.
  if (isHide == isActive) PopupScreen::SetActive(isHide);
}
