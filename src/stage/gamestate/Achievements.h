#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/gamestate/PlayerInfo.h"

/// The game service's achievements and leaderboards: their ids, and which of them a result earns.
namespace Achievements {

using Ids = std::vector<std::string>;

inline constexpr std::string_view OPTION_STOCK = "option_stock";
inline constexpr std::string_view MAX_POWER = "max_power";

Ids ForStage(std::string_view stageIdentifier, int shotDown);
Ids ForEnding(PlayerInfo::selectIDs craft, int difficulty, int score);
/// The highest tier first.
Ids ForScore(PlayerInfo::selectIDs craft, int score);

void Report(std::string_view id);
void Report(const Ids& ids);
/// Only the four difficulties that can be played have a leaderboard.
void ReportLeaderboard(int difficulty, int score);

}  // namespace Achievements
