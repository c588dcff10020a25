/*
 * Sets up the shared dialog for a question or a notice and keeps the action for yes. The public
 * calls all end in Show, which fills ConfirmSceneManager and opens it; on yes that screen calls
 * back into Callback.
 */
#include "frontend/dialogs/ConfirmManager.h"

#include "core/screens/ScreenManager.h"
#include "frontend/dialogs/ConfirmSceneManager.h"

void ConfirmManager::Describe(rt::Type<ConfirmManager>& type) {
  RT_FIELDS(type, _scenemanager, _no, _yes, _close);
}
RT_REGISTER(ConfirmManager);

void ConfirmManager::Display(std::string text, Action method) {
  callback = std::move(method);
  Show(Kind::Question, std::move(text));
}

void ConfirmManager::DisplayIngame(std::string text, Action method) {
  callback = std::move(method);
  Show(Kind::IngameQuestion, std::move(text));
}

void ConfirmManager::Result(std::string text) { Show(Kind::Notice, std::move(text)); }

void ConfirmManager::Result(std::shared_ptr<rt::Sprite> image) { Show(Kind::Notice, {}, std::move(image)); }

void ConfirmManager::Show(Kind kind, std::string text, std::shared_ptr<rt::Sprite> image) {
  // Nothing is asked while the screen changes.
  if (ScreenManager::isChanging() || !Require(static_cast<bool>(_scenemanager), "_scenemanager")) return;
  _isIngame = kind == Kind::IngameQuestion;
  // The clock is held only after the guard above, so a refused question does not stop play. Hiding
  // the dialog releases it through resetTimescale.
  if (_isIngame) timeScale.Hold();

  // Text and image exclude each other: a given image hides the text.
  _scenemanager->SetActiveText(!image);
  _scenemanager->SetActiveImage(image != nullptr);
  if (image) {
    _scenemanager->SetImage(std::move(image));
  } else {
    _scenemanager->SetText(std::move(text));
  }
  _yes->active(kind != Kind::Notice);
  _no->active(kind != Kind::Notice);
  _close->active(kind == Kind::Notice);
  // The argument means hide, so false opens the dialog, once its content and buttons are set.
  _scenemanager->SetActive(false);
}

void ConfirmManager::Callback() const {
  // A copy, since the action may ask a new question.
  if (const Action action = callback) action();
}

bool ConfirmManager::getActive() const { return _scenemanager && _scenemanager->getActive(); }

void ConfirmManager::AndroidBack() const {
  if (_scenemanager) _scenemanager->AndroidBack();
}
