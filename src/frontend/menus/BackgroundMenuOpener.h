#pragma once

#include "runtime/routines/Routine.h"
#include "runtime/scene/Component.h"

/// Base of what opens a menu when the application goes to the background. It waits out a fade or a change of
/// screen, and gives up if the application returns first.
class BackgroundMenuOpener : public rt::Component {
 protected:
  static bool IsScreenBusy();

  void OnAppPause(bool isPaused) override;
  /// Not called under an overlay that stops the clock: the game already waits there.
  virtual void OpenMenu() = 0;

 private:
  rt::Routine IEWaitSceneChange();
};
