#include "frontend/menus/options/OptionMenuHundle.h"

#include "core/input/InputApp.h"
#include "core/screens/ScreenManager.h"
#include "frontend/menus/PauseMenuHandler.h"
#include "frontend/menus/options/OptionMenu.h"

namespace {

/// Before that, the menu's way to the title would lead past the consent screen and the preload.
bool HasStartedUp() { return ScreenManager::Instance && ScreenManager::Instance->isLoadingResource; }

}  // namespace

RT_REGISTER(OptionMenuHundle);

void OptionMenuHundle::OnFrame() {
  if (InputApp::isAllSelect(rt::PadButton::Start) && HasStartedUp() && !IsScreenBusy()) OptionMenu::Open();
}

void OptionMenuHundle::OpenMenu() {
  // One menu is enough, and a stage has the pause menu.
  if (HasStartedUp() && !PauseMenuHandler::WouldOpen()) OptionMenu::Open();
}
