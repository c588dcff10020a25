#pragma once

#include "runtime/routines/Routine.h"

/// The steps that the pause menu and the game-over pages share when the player leaves a stage.
namespace LeavingStage {

/// For a way out that holds its decision: runs the clock, shows an interstitial advert, and waits until a
/// change of screen would be accepted.
rt::Routine AdvertBreak();
/// A fresh game state and a new order of the stages.
void ResetForRetry();
/// Runs the clock and changes to the ranking screen if a new entry waits there, else to the title.
void ToRankingOrTitle();

}  // namespace LeavingStage
