/*
 * Runs the quit dialog: it hides the optional link on activation, translates the question on the
 * first frame, and either quits or opens the developer page on a click.
 */
#include "frontend/dialogs/CloseManager.h"

#include "core/localisation/QuormLocalize.h"
#include "frontend/menus/LinkButton.h"
#include "runtime/host/Device.h"
#include "runtime/ui/Text.h"

void CloseManager::Describe(rt::Type<CloseManager>& type) {
  type.Extends<PopupScreen>();
  RT_FIELDS(type, _text, _moregames);
  RT_OPERATIONS(type, ClickFinish, ClickMoregames);
}
RT_REGISTER(CloseManager);

void CloseManager::OnActivate() {
  if (_moregames) _moregames->active(false);
}

void CloseManager::OnFirstFrame() {
  // The shown text is itself the lookup input, so this belongs before anything else changes it.
  if (_text) _text->text = QuormLocalize::TranslateText(_text->text);
}

void CloseManager::ClickFinish() { rt::Device::Quit(); }

void CloseManager::ClickMoregames() { LinkButton::OpenDeveloperPage(); }
