#pragma once

#include "runtime/scene/Component.h"

/// Opens the option menu for a pad's Start button, and when the application goes to the background.
class OptionMenuHundle : public rt::Component {
 protected:
  void OnFrame() override;
  void OnAppPause(bool isPaused) override;

 private:
  rt::Routine IEWaitSceneChange();
};
