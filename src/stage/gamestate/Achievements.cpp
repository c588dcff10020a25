/*
 * Turns the result of a stage, an ending or a score into achievement ids, and passes ids and
 * leaderboard scores on to the game service. The For functions just build lists and report
 * nothing; the caller hands those to Report.
 */
#include "stage/gamestate/Achievements.h"

#include "services/gameservices/GoogleplayserviceManager.h"

namespace Achievements {
namespace {

constexpr std::array<std::string_view, 7> STAGES{"SubmergenceCity",    "MarineBase", "SeaOfCloud",
                                                 "AlpineArmoredTrain", "AsianSlum",  "OrbitalElevator",
                                                 "AerialCapital"};
constexpr std::array SCORE_TIERS{1'000'000, 800'000, 600'000};

/// Empty for a difficulty that cannot be played.
std::string_view DifficultyName(int difficulty) {
  switch (difficulty) {
    case 0: return "easy";
    case 2: return "normal";
    case 4: return "hard";
    case 6: return "very_hard";
    default: return {};
  }
}

}  // namespace

Ids ForStage(std::string_view stageIdentifier, int shotDown) {
  Ids ids;
  // An unlisted stage earns no clear id, but can still earn the one for not being shot down.
  if (std::find(STAGES.begin(), STAGES.end(), stageIdentifier) != STAGES.end())
    ids.push_back(fmt::format("clear_{}", stageIdentifier));
  if (shotDown == 0) ids.emplace_back("no_shoot_down");
  return ids;
}

Ids ForEnding(PlayerInfo::selectIDs craft, int difficulty, int score) {
  Ids ids;
  // The craft's ending counts even after a continue; the one for the difficulty does not.
  if (craft != PlayerInfo::selectIDs::NONE) ids.push_back(fmt::format("ending_{}", rt::NameOf(craft)));
  // The last digit of the score carries the mark: 1234560 counts as played without a continue,
  // 1234561 as continued.
  const bool hasContinued = score % 10 != 0;
  if (const std::string_view name = DifficultyName(difficulty); !hasContinued && !name.empty())
    ids.push_back(fmt::format("ending_{}", name));
  return ids;
}

Ids ForScore(PlayerInfo::selectIDs craft, int score) {
  Ids ids;
  if (craft == PlayerInfo::selectIDs::NONE) return ids;
  for (const int tier : SCORE_TIERS) {
    // A tier must be exceeded, and lower ones are earned along with it: 900000 earns the 800000
    // and 600000 ids, exactly 600000 earns none.
    if (score > tier) ids.push_back(fmt::format("score_{}_{}", rt::NameOf(craft), tier));
  }
  return ids;
}

void Report(std::string_view id) { GoogleplayserviceManager::Instance()->ReportAchievement(id); }

void Report(const Ids& ids) {
  for (const std::string& id : ids) Report(id);
}

void ReportLeaderboard(int difficulty, int score) {
  if (const std::string_view name = DifficultyName(difficulty); !name.empty())
    GoogleplayserviceManager::Instance()->ReportLeaderboard(fmt::format("leaderboard_{}", name), score);
}

}  // namespace Achievements
