/*
 * Resetting restores normal clock speed and hides the object, which releases its hold, before the
 * screen changes.
 */
#include "frontend/menus/PauseManager.h"

#include "core/screens/ScreenManager.h"

void PauseManager::Describe(rt::Type<PauseManager>& type) { RT_OPERATIONS(type, ResetGame); }
RT_REGISTER(PauseManager);

void PauseManager::ResetGame() {
  GameClock::scale(1);
  object().active(false);
  ScreenManager::ChangeScreen(ScreenData::Screen::Main);
}
