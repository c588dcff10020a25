#pragma once

#include "frontend/menus/BackgroundMenuOpener.h"

/// Opens the pause menu when the application goes to the background during play.
class PauseMenuHandler : public BackgroundMenuOpener {
 public:
  /// Whether going to the background now is the pause menu's business, so that no other menu should open.
  static bool WouldOpen();

 protected:
  void OpenMenu() override;
};
