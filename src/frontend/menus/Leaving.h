#pragma once

#include "core/screens/GameClock.h"
#include "core/screens/ScreenManager.h"

/// For a menu on its way to another screen: waits out a fade-in, another change, and an overlay that stops
/// the clock. The option menu can open at any moment of that way, and can ask for a screen of its own.
inline rt::Routine WaitUntilFreeToLeave() {
  while (ScreenManager::isFade() || ScreenManager::isSceneChange() || GameClock::isHeld()) {
    co_await rt::NextFrame();
  }
}
