#include "frontend/menus/PauseMenuHandler.h"

#include "core/screens/ScreenManager.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/menus/PauseMenu.h"

namespace {

constexpr std::string_view WAIT_ROUTINE = "IEWaitSceneChange";

bool IsScreenBusy() { return ScreenManager::isFade() || ScreenManager::isSceneChange(); }

}  // namespace

RT_REGISTER(PauseMenuHandler);

bool PauseMenuHandler::WouldOpen() {
  // One panel at the start prompt is only a player who is not in the game.
  const bool isOutOfPlay = PlayerUI::IsContinuePlayer1() || PlayerUI::IsContinuePlayer2() ||
                           (PlayerUI::IsResultPlayer1() && PlayerUI::IsResultPlayer2()) ||
                           PlayerUI::isPopupShown();
  return PauseMenu::CanOpen() && !isOutOfPlay;
}

void PauseMenuHandler::OnAppPause(bool isPaused) {
  StopRoutine(WAIT_ROUTINE);
  if (isPaused) Start(WAIT_ROUTINE, IEWaitSceneChange());
}

rt::Routine PauseMenuHandler::IEWaitSceneChange() {
  while (IsScreenBusy()) co_await rt::EndOfFrame();
  if (WouldOpen() && !GameClock::isHeld()) PauseMenu::Instance()->Open();
}
