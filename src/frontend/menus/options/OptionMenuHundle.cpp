#include "frontend/menus/options/OptionMenuHundle.h"

#include "core/input/InputApp.h"
#include "core/screens/ScreenManager.h"
#include "frontend/menus/PauseMenuHandler.h"
#include "frontend/menus/options/OptionMenu.h"

namespace {

constexpr std::string_view WAIT_ROUTINE = "IEWaitSceneChange";

bool IsScreenBusy() { return ScreenManager::isFade() || ScreenManager::isSceneChange(); }

/// Before that, the menu's way to the title would lead past the consent screen and the preload.
bool HasStartedUp() { return ScreenManager::Instance && ScreenManager::Instance->isLoadingResource; }

}  // namespace

RT_REGISTER(OptionMenuHundle);

void OptionMenuHundle::OnFrame() {
  if (InputApp::isAllSelect(rt::PadButton::Start) && HasStartedUp() && !IsScreenBusy()) OptionMenu::Open();
}

void OptionMenuHundle::OnAppPause(bool isPaused) {
  StopRoutine(WAIT_ROUTINE);
  if (isPaused && HasStartedUp()) Start(WAIT_ROUTINE, IEWaitSceneChange());
}

rt::Routine OptionMenuHundle::IEWaitSceneChange() {
  while (IsScreenBusy()) co_await rt::EndOfFrame();
  // One menu is enough: a stage has the pause menu, and whatever holds the clock already waits.
  if (!PauseMenuHandler::WouldOpen() && !GameClock::isHeld()) OptionMenu::Open();
}
