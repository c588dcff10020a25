#include "frontend/menus/PauseMenuHandler.h"

#include "frontend/hud/PlayerUI.h"
#include "frontend/menus/PauseMenu.h"

RT_REGISTER(PauseMenuHandler);

bool PauseMenuHandler::WouldOpen() {
  // One panel at the start prompt is only a player who is not in the game.
  const bool isOutOfPlay = PlayerUI::IsContinuePlayer1() || PlayerUI::IsContinuePlayer2() ||
                           (PlayerUI::IsResultPlayer1() && PlayerUI::IsResultPlayer2()) ||
                           PlayerUI::isPopupShown();
  return PauseMenu::CanOpen() && !isOutOfPlay;
}

void PauseMenuHandler::OpenMenu() {
  if (WouldOpen()) PauseMenu::Instance()->Open();
}
