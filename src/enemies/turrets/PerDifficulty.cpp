/*
 * Clamps the difficulty so that it can index seven values: 9 gives 6.
 */
#include "enemies/turrets/PerDifficulty.h"

#include "stage/gamestate/PlayerInfo.h"

int CurrentDifficulty() { return std::clamp(PlayerInfo::difficulty(), 0, DIFFICULTY_COUNT - 1); }
