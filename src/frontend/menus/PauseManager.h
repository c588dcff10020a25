#pragma once

#include "core/screens/GameClock.h"
#include "runtime/scene/Component.h"

/// Stops the clock while its object is shown.
class PauseManager : public rt::Component {
 public:
  static void Describe(rt::Type<PauseManager>& type);

  /// Hides the object and goes to the title.
  void ResetGame();

 protected:
  void OnActivate() override { originSpeed.Hold(); }
  void OnDeactivate() override { originSpeed.Release(); }

 private:
  ClockStop originSpeed;
};
