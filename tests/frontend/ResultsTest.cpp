/*
 * Checks the score table and the screens that end a run: ranking, name entry, ending and the
 * continue count-down. The first tests use a bare RankingTable; the rest play the game through
 * InGameTest with pads and taps, stepping frames until a screen has arrived. Scores come out as
 * the text in SaveUser, where ~ parts the difficulties, | the rows, _ the fields and + the ids of
 * a name. Restart followed by Boot shows what was really saved.
 */
#include "core/save/DiaManager.h"
#include "core/save/OptionSetting.h"
#include "core/save/SaveUser.h"
#include "core/screens/AndroidBackManager.h"
#include "core/screens/ScreenManager.h"
#include "frontend/InGameTest.h"
#include "frontend/results/EndingNumbers.h"
#include "frontend/results/GameOverUI.h"
#include "frontend/results/NameInput.h"
#include "frontend/results/RankingInput.h"
#include "frontend/results/RankingManager.h"
#include "frontend/results/RankingSheet.h"
#include "frontend/results/SceneEndingManager.h"
#include "runtime/animation/Animator.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"
#include "stage/craft/ObjectPlayer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(RankingTableTest, ReadsWhatItCanOfADamagedText) {
  // Each pair is a saved text and how the table read from it must begin. Surplus ids and fields
  // are dropped, and an empty row reads as ids of -1 with score 0. A row with too few ids or
  // fields, a number too large or a letter for a digit gives way to the default of its place,
  // 10000 for the first and 9000 for the second, and the rows after it are still read.
  const std::pair<const char*, const char*> cases[] = {
      {"1+2+3+4_3_1_8_70_9", "1+2+3_3_1_8_70|27+31+20_2_1_1_9000|"},
      {"|-1+2+3_1_1_1_5", "-1+-1+-1_1_1_0_0|-1+2+3_1_1_1_5|"},
      {"1+2_1_1_1_5|1+2+3_1_1_1", "27+31+20_2_1_1_10000|27+31+20_2_1_1_9000|"},
      {"1+2+3_1_1_1_99999999999|1+2+3_1_x_1_5|1+2+3_1_1_1_5",
       "27+31+20_2_1_1_10000|27+31+20_2_1_1_9000|1+2+3_"},
  };
  for (const auto& [text, start] : cases)
    EXPECT_THAT(RankingTable::Parse(text).ToText(), StartsWith(start)) << text;
}

TEST(RankingTableTest, ANewScoreEntersBelowItsEquals) {
  RankingTable table;
  const std::array ids{1, 2};
  EXPECT_EQ(table.UpdateRanking(1000, 1, 1, 1, ids), RankingTable::NO_PLACE);
  // Places count from 0. The default rows begin with 10000 and 9000, so the first 9000 lands
  // behind both at 2 and the next behind that at 3.
  EXPECT_EQ(table.UpdateRanking(9000, 1, 1, 1, ids), 2);
  EXPECT_EQ(table.UpdateRanking(9000, 1, 1, 1, ids), 3);
  EXPECT_EQ(table.rankingData.back().score, 3000);
  // The unused third id counts as -1, and of the two equal entries the later place is reported.
  EXPECT_EQ(table.CheckRankingData(9000, RankingTable::Name{1, 2, -1}), 3);
  EXPECT_EQ(table.CheckRankingData(9000, std::nullopt), RankingTable::NO_PLACE);
}

class RankingTest : public InGameTest {
 protected:
  RankingTest() { Boot(); }

  static RankingManager& manager() { return *RankingManager::Instance(); }
  static void Enter(int score, std::string_view name, int difficulty = 2) {
    RankingManager::UpdateRankingDataP1(difficulty, score, Craft::apache, 3, name);
  }
};

TEST_F(RankingTest, EntriesOutliveARestartAndOddNamesBecomeSpaces) {
  Enter(40'000, "a1");
  // The name is cut to three characters, not bytes: é takes two bytes in UTF-8 but gives one 40,
  // the blank another, Z is 35 and the ! is dropped.
  Enter(30'000, "é Z!");
  // The seven tables belong to difficulties 0 to 6, so an entry for 7 has no place to go.
  Enter(50'000, "BAD", 7);
  Restart();
  Boot();
  EXPECT_THAT(RankingManager::GetRanking(), HasSubstr("~10+1+40_1_1_3_40000|40+40+35_1_1_3_30000|"));
  EXPECT_THAT(RankingManager::GetRanking(), testing::Not(HasSubstr("50000")));

  RankingManager::ResetRanking();
  EXPECT_EQ(SaveUser::RankingData().size(), 7 * RankingTable().ToText().size() + 6);
}

TEST_F(RankingTest, TheScreenMarksTheNewPlaceAndReturnsToTheTitle) {
  Enter(2'000'000'000, "TOP");
  Enter(8500, "NEW");
  ScreenManager::ChangeScreen(201);
  ArriveAt(201);
  StepSeconds(4);
  EXPECT_EQ(Spelling(manager().sheetList[0]->object()), "TOP399999990");
  EXPECT_EQ(manager().p1Selecter->alpha, 1);
  EXPECT_EQ(manager().p2Selecter->alpha, 0);
  // Above 8500 stand 2000000000, 10000 and 9000, so the new row is the fourth, sheet 3.
  EXPECT_THAT(manager().p1Selecter->transform().position(),
              IsNear(manager().sheetList[3]->transform().position(), 1.1F));
  ArriveAt(2);
  EXPECT_FALSE(RankingManager::isRanking());

  ScreenManager::ChangeScreen(201);
  ArriveAt(201);
  manager().CallEnd();
  StepSeconds(1.5);
  EXPECT_FALSE(manager().sceneObject[0]->active());
  EXPECT_NE(manager().sceneObject[1]->active(), manager().sceneObject[2]->active());
  PressBack();
  EXPECT_EQ(screen(), 2);

  // A change of background cut short by leaving does not cover the next visit's.
  ArriveAt(2);
  ScreenManager::ChangeScreen(201);
  ArriveAt(201);
  manager().CallEnd();
  StepSeconds(0.5);
  PressBack();
  ArriveAt(2);
  ScreenManager::ChangeScreen(201);
  ArriveAt(201);
  EXPECT_EQ(manager().image->color, manager().outColor);
}

TEST_F(RankingTest, EveryWayOutOfTheTitlesViewUndoesIt) {
  const std::function<void()> ways[] = {[&] { PressBack(); }, [&] { Press(2, Button::B); },
                                        [&] { Tap("Close"); }};
  for (const auto& leave : ways) {
    int backs = 0;
    RankingManager::T_CallInit([&] { ++backs; });
    Step(2);
    Tap("Previous");
    EXPECT_EQ(manager().difficultyLabel->text, "VERY HARD");
    Tap("Following");
    leave();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(manager().isCallTitle || manager().multRankingCanvas->active());
    // Just the title's own entry is left on the back list; one left behind by a round would still
    // show here.
    EXPECT_THAT(AndroidBackManager::Instance->mDisplayViews, ElementsAre(2));
  }
}

TEST_F(RankingTest, TheReelsSpellAName) {
  // Left and right turn, + confirms, and ! is the time-out. Left of A lie SPACE, END and BACK.
  const std::pair<std::string_view, const char*> cases[] = {
      {">+>++", "11+12+12"}, {">!", "27+31+20"},        {">+!", "11+11+40"},
      {"+<<+", "10+40+40"},  {"+<<<+>+++", "11+11+11"},
  };
  // Each reel starts on the letter confirmed before it, the first on A (id 10), so >+>++ gives B,
  // C, C. A time-out takes the reel being turned and fills the rest with blanks (40), but with
  // nothing confirmed it stores the default name 27+31+20. In +<<+ the second reel passes SPACE
  // and confirms END, which leaves the rest blank; in +<<<+ it confirms BACK and returns to the
  // first reel.
  RankingInput& reels = *PlayerUI::Instance->p2.rankingInput;
  int score = 20'000;
  for (const auto& [presses, ids] : cases) {
    // The score starts above the default 10000 and keeps growing, so each name lands first in its
    // table, right after ~.
    PlayerInfo::p2_score(score += 10);
    reels.Init();
    for (const char press : presses) {
      EXPECT_FALSE(reels.isCommit()) << presses;
      if (press == '!') reels.Commit(true);
      if (press == '+') platform.input.Press(2, Button::A);
      // The stick returns to 0 after each tilt, so that the next tilt the same way counts as a new
      // one.
      for (const int tilt : {press == '>' ? 1 : press == '<' ? -1 : 0, 0}) {
        platform.input.Tilt(2, rt::PadAxis::LeftX, static_cast<float>(tilt));
        Step();
        reels._Update(0, true);
      }
    }
    EXPECT_THAT(SaveUser::RankingData(), HasSubstr(fmt::format("~{}_0_1_1_{}|", ids, score))) << presses;
  }
}

TEST_F(RankingTest, TheEditorStoresThePlayersName) {
  NameInput::Instance()->Init();
  Step(2);
  // X, 7 and Y fill the three places, Erase blanks the third, First returns to the start and the
  // dash overwrites X.
  for (const char* key : {"KeyX", "Key7", "KeyY", "KeyZ", "Erase", "First", "KeyDash", "Done"}) Tap(key);
  Restart();
  Boot();
  EXPECT_EQ(OptionSetting::Instance()->PlayerName, "-7 ");

  // The blank has no sprite, and shows as nothing rather than as a plain box.
  NameInput::Instance()->Init();
  EXPECT_EQ(NameInput::Instance()->characters[2]->charImage->color.a, 0);
  EXPECT_EQ(NameInput::Instance()->characters[1]->charImage->color.a, 1);
}

using EndingTest = InGameTest;

TEST_F(EndingTest, NumbersThatDoNotFitShowNines) {
  Boot();
  const SceneEndingManager& ending = Find<SceneEndingManager>();
  // Minutes stand before two digits of seconds, and fractions are cut off: 75.9 is 1:15. At 6000
  // seconds, or 100 minutes, the display stops at 99:59.
  for (const auto& [time, text] :
       {std::pair{75.9F, "115"}, {0.0F, "000"}, {605.0F, "1005"}, {6000.0F, "9959"}}) {
    ending.uiTime->SetTime(time, ending.numberSpriteScore);
    EXPECT_EQ(Spelling(ending.uiTime->object()), text);
  }
  ending.uiP1->SetValueShotDown(10'000, ending.numberSpriteScore);
  ending.uiP1->SetValueScore(120, ending.numberSpriteScore);
  EXPECT_EQ(Spelling(ending.uiP1->object()), "9999120");
}

TEST_F(EndingTest, ShowsStillBossesEntersBothPlayersAndStartsTheNextLoop) {
  AddDocument("Data/ENDING_DATA", R"(
asset: Scriptableobject_Ending
setData: [{stage: "11", bossPrefab: /Prefab/Craft/apache2, scale: 2}])");
  Launch(Craft::hokum, Craft::apache);
  PlayerInfo::p1_score(70'000);
  PlayerInfo::p2_score(60'000);
  ClearStage();
  ClearStage();

  const SceneEndingManager& ending = Find<SceneEndingManager>();
  ASSERT_EQ(ending.modelParent->childCount(), 1);
  const rt::Object& model = ending.modelParent->Child(0)->object();
  EXPECT_TRUE(model.activeInScene());
  // The boss here is a craft's prefab. As a still model it must keep no Animator, even an inactive
  // one, and must not register as player 2.
  EXPECT_FALSE(model.GetInChildren<rt::Animator>(rt::Search::All) || ObjectPlayer::Of(true));
  EXPECT_TRUE(ending.uiP2->isView());

  ASSERT_TRUE(StepUntil([&] { return ending.gameOver->active(); }));
  StepSeconds(2);
  EXPECT_EQ(Find<rt::Image>("SlideFade").color.a + Find<rt::Image>("PageFade").color.a, 0);
  EXPECT_FALSE(ending.tapPrompt->activeInScene()) << "player 2's name is pending";
  platform.input.Tap({100, 100});
  StepSeconds(10);
  EXPECT_EQ(screen(), 101) << "the tap came while player 2's name was pending";
  EXPECT_TRUE(ending.tapPrompt->activeInScene());
  // Nobody entered a name, so both rows carry the default one. The text stops at the first digit
  // of the score, which leaves the others unchecked.
  EXPECT_THAT(SaveUser::RankingData(), HasSubstr("~27+31+20_3_1_3_7"));
  EXPECT_THAT(SaveUser::RankingData(), HasSubstr("|27+31+20_1_1_3_6"));

  Press(1, Button::A);
  ArriveAt(3);
  EXPECT_EQ(PlayerInfo::difficulty(), 4);
}

TEST_F(EndingTest, TheTitleFollowsTheHighestDifficulty) {
  Boot();
  PlayerInfo::difficulty(6);
  ScreenManager::ChangeScreen(101);
  ASSERT_TRUE(StepUntil([] {
    return Find<SceneEndingManager>().gameOver->activeInScene() && !ScreenManager::isSceneChange();
  }));
  StepSeconds(2);
  EXPECT_FALSE(RankingManager::isRanking());
  platform.input.Tap({100, 100});
  ArriveAt(2);
}

class CountDownTest : public InGameTest {
 protected:
  CountDownTest() {
    Launch(Craft::hokum, Craft::apache);
    LoseLastLife();
    Build("CountDown: {extends: Prefab/UI/Results/GameOverUI}");
    popup().OpenUI();
    Step(2);
  }

  static GameOverUI& popup() { return Find<GameOverUI>(); }
};

TEST_F(CountDownTest, AContinueIsCountedOnce) {
  popup().clickActOK = PlayerUI::GameOverContinueOK;
  popup().OnTapButtonYes();
  popup().OnTapButtonYes();
  Step(10);
  // A continue costs 50 of the 300 gems, so a second one would leave 200.
  EXPECT_EQ(DiaManager::GetDia(), 250);
  EXPECT_EQ(PlayerInfo::p1_stage_score().continueCount, 1);
  EXPECT_EQ(PlayerInfo::p2_stage_score().continueCount, 0);
  EXPECT_EQ(rt::Time::scale(), 1);
}

TEST_F(CountDownTest, ItWaitsForTheShortageQuestionAndThenRunsOut) {
  DiaManager::AddDia(-300);
  Press(1, Button::A);
  // Twenty seconds would outlast the whole count, which needs at most ten below, yet the nine
  // still stands.
  StepSeconds(20);
  Tap("No");
  EXPECT_TRUE(popup().continueCounter[9]->activeInScene());
  StepSeconds(10);
  EXPECT_TRUE(popup().gameOverUI->active());
  EXPECT_EQ(view(), View::CONTINUE);
}

TEST_F(CountDownTest, TheShortageQuestionLeadsToTheShopWhichTheCountWaitsFor) {
  DiaManager::AddDia(-300);
  Press(1, Button::A);
  Tap("Yes");
  EXPECT_TRUE(ScreenManager::GetActive(305));
  EXPECT_FALSE(popup().shopConfirm->active());
  StepSeconds(20);
  EXPECT_TRUE(popup().continueCounter[9]->activeInScene());

  ScreenManager::SetActive(true, 305);
  StepSeconds(10);
  EXPECT_TRUE(popup().gameOverUI->active());
}

TEST_F(CountDownTest, GivingUpEndsTheCountAndTheTitleButtonLeaves) {
  int declined = 0;
  popup().clickActNG = [&] { ++declined; };
  Tap("ButtonNo");
  Step(2);
  EXPECT_EQ(declined, 1);
  EXPECT_TRUE(popup().gameOverUI->active());
  EXPECT_FALSE(popup().continueUI->active());
  EXPECT_EQ(DiaManager::GetDia(), 300);

  Tap("Title");
  ArriveAt(2);
  // The time scale is shared by all screens, so a value left by the popup would carry over into
  // the title.
  EXPECT_EQ(rt::Time::scale(), 1);
}

}  // namespace
