/*
 * Plays the game through a Driver and judges it by the report that Play returns and by the game's
 * own state. One test checks the content without a campaign, one plays a full game and then
 * returns to its save, one runs through the loops of rising difficulty, and one compares two equal
 * runs. The plays are functions or scripts, and their failures are gathered in the report's
 * errors.
 */
#include "playtest/play/Campaign.h"

#include <gmock/gmock.h>

#include "core/save/SaveUser.h"
#include "core/screens/ScreenManager.h"
#include "playtest/Driver.h"
#include "playtest/Play.h"
#include "playtest/Script.h"
#include "runtime/assets/TypeInfo.h"
#include "stage/gamestate/PlayerInfo.h"
#include "support/TempFolder.h"

namespace {

using playtest::Campaign;
using playtest::Driver;
using playtest::RunScript;
using testing::HasSubstr;
using testing::IsEmpty;

/// The enemy kinds, the boss kinds and the special shots, without their bases and tools.
std::vector<std::string> TypesThatAGameShows() {
  const std::set<std::string_view> BASES_AND_TOOLS = {
      "EnemyParameter", "EnemyParameterMap", "EnemyAnimatorBase",  "EnemyAnimationEdit",
      "EnemyAnimation", "BossParameterBase", "ObjectShot_ColorSet"};
  std::vector<std::string> names;
  for (const rt::TypeInfo* type : rt::TypeInfo::All()) {
    const std::string_view name = type->name;
    // Types are chosen by prefix, so a new one that matches is expected to appear in the campaign
    // unless it is listed above.
    const bool isShown =
        name.starts_with("Enemy") || name.starts_with("BossParameter") || name.starts_with("ObjectShot_");
    if (isShown && !BASES_AND_TOOLS.contains(name)) names.emplace_back(name);
  }
  return names;
}

TEST(CampaignTest, AllContentIsSound) { EXPECT_THAT(Play(playtest::CheckContent()).errors, IsEmpty()); }

TEST(CampaignTest, AWholeGameStaysWithinItsLimitsAndIsRemembered) {
  const TempFolder folder;
  std::string score;
  const auto play = [&](Driver& driver) {
    Campaign{.game = {.craft = "apache", .difficulty = 2}}(driver);
    // Kept as text, since the second play searches the saved score and ranking data for it.
    score = std::to_string(PlayerInfo::p1_score());
  };
  // Both plays use this folder, which is how the second finds what the first has saved.
  const playtest::Report report = Play(play, folder.path());
  ASSERT_THAT(report.errors, IsEmpty());
  EXPECT_LE(report.maxDrawCalls, 150);
  EXPECT_LE(report.maxTriangles, 30000);
  EXPECT_THAT(report.typesUsed, testing::IsSupersetOf(TypesThatAGameShows()));
  ASSERT_EQ(report.stages.size(), 7);
  for (const playtest::StageReport& stage : report.stages) {
    EXPECT_EQ(stage.bossesDestroyed, 3) << stage.name;
    EXPECT_GE(stage.seconds, 120) << stage.name;
    EXPECT_LE(stage.seconds, stage.name == "aerial_capital" ? 300 : 240) << stage.name;
  }

  const auto returnLater = [&](Driver& driver) {
    driver.Launch();
    RunScript(driver, "until screen == 2");
    // Zero means open: a clear at difficulty 2 opens Hard and leaves Veryhard locked.
    EXPECT_EQ(SaveUser::LockHard(), 0);
    EXPECT_EQ(SaveUser::LockVeryhard(), 1);
    EXPECT_THAT(SaveUser::ScoreData(), HasSubstr(score));
    EXPECT_THAT(SaveUser::RankingData(), HasSubstr(score));
  };
  EXPECT_THAT(Play(returnLater, folder.path()).errors, IsEmpty());
}

TEST(CampaignTest, EachLoopUnlocksTheNextDifficultyAndTheLastLeadsToTheTitle) {
  const auto play = [](Driver& driver) {
    driver.Launch();
    RunScript(driver, "until screen == 2");
    // One stage is left in the first half and none in the latter, so a single clear leads to the
    // ending.
    ScreenManager::Instance->shuffleHalfStageScene.resize(1);
    ScreenManager::Instance->LatterHalfStageScene.clear();
    for (const int difficulty : {2, 4, 6}) {
      RunScript(driver, "start comanche");
      EXPECT_EQ(PlayerInfo::difficulty(), difficulty);
      // A lock reads 1 while closed. The loops must show Hard and Veryhard as 1 and 1 at
      // difficulty 2, 0 and 1 at 4, and 0 and 0 at 6.
      EXPECT_EQ(SaveUser::LockHard(), difficulty < 4);
      EXPECT_EQ(SaveUser::LockVeryhard(), difficulty < 6);
      // Screen 101 is the ending, whose last page takes the tap only after its long run of frames.
      RunScript(driver, R"(
        call StageManager.OnCallClear
        until screen == 101
        frames 2400
        tap 0.5 0.5
        until screen != 101)");
    }
    RunScript(driver, "expect screen == 2");
  };
  EXPECT_THAT(Play(play).errors, IsEmpty());
}

TEST(CampaignTest, TheSameSeedAndInputGiveTheSameGame) {
  const auto play = [] {
    playtest::Report report = Play(playtest::PlayScript("start hokum\npilot on\nframes 2400"));
    // Frame times are measured, so they differ from run to run even when the game is the same.
    report.frameMs.clear();
    return report.ToJson();
  };
  EXPECT_EQ(play(), play());
}

}  // namespace
