/*
 * Waits in a routine until the screen is free, then opens the menu.
 */
#include "frontend/menus/BackgroundMenuOpener.h"

#include "core/screens/GameClock.h"
#include "core/screens/ScreenManager.h"

namespace {

constexpr std::string_view WAIT_ROUTINE = "IEWaitSceneChange";

}  // namespace

bool BackgroundMenuOpener::IsScreenBusy() { return ScreenManager::isFade() || ScreenManager::isChanging(); }

void BackgroundMenuOpener::OnAppPause(bool isPaused) {
  // Stopping comes first in both cases: a second pause starts a fresh wait, and a return just
  // cancels it.
  StopRoutine(WAIT_ROUTINE);
  if (isPaused) Start(WAIT_ROUTINE, IEWaitSceneChange());
}

rt::Routine BackgroundMenuOpener::IEWaitSceneChange() {
  while (IsScreenBusy()) co_await rt::EndOfFrame();
  if (!GameClock::isHeld()) OpenMenu();
}
