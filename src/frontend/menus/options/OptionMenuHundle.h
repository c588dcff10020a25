#pragma once

#include "frontend/menus/BackgroundMenuOpener.h"

/// Opens the option menu for a pad's Start button, and when the application goes to the background.
class OptionMenuHundle : public BackgroundMenuOpener {
 protected:
  void OnFrame() override;
  void OpenMenu() override;
};
