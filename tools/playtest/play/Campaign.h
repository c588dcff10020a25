#pragma once

#include "playtest/play/NewGame.h"

namespace playtest {

/// A whole game flown by the pilot, from the title to the screen that follows the ending; or a single stage.
struct Campaign {
  NewGame game;
  bool isMortal = false;  ///< Shots kill, and the pilot continues for ever.
  bool isPacifist = false;

  void operator()(Driver& driver) const;

 private:
  void FlyStages(Driver& driver) const;
  static void WatchEnding(Driver& driver);
};

}  // namespace playtest
