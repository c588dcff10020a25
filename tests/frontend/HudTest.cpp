#include "core/save/DiaManager.h"
#include "core/save/SaveUser.h"
#include "core/save/ScoreManager.h"
#include "core/screens/AndroidBackManager.h"
#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "frontend/InGameTest.h"
#include "frontend/dialogs/ConfirmManager.h"
#include "frontend/hud/ScorePopupManager.h"
#include "frontend/hud/SmallViews.h"
#include "frontend/menus/PauseManager.h"
#include "frontend/menus/PauseMenu.h"
#include "frontend/results/RankingManager.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Slider.h"
#include "runtime/ui/Text.h"
#include "stage/craft/ObjectPlayer.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HudTest : public InGameTest {
 protected:
  /// What keeps to the corners lies on the HUD's picture; the pop-ups lie over the whole screen.
  static rt::Object& Part(std::string_view path) {
    rt::Transform& hud = Find("Hud").transform();
    const rt::Ref<rt::Transform> onPicture = hud.Find(std::string("Picture/").append(path));
    return (onPicture ? onPicture : hud.Find(path))->object();
  }
  static size_t ShownIn(std::string_view path) { return Part(path).GetAllInChildren<rt::Image>().size(); }
};

TEST_F(HudTest, ShowsTheValuesOfAPlayerWhoHasACraft) {
  Launch(Craft::comanche);
  StepSeconds(2);
  PlayerUI::P1_Score(123'456'789);
  PlayerUI::P1_Bomb(3 * 60 + 15);
  PlayerUI::P1_Stamina(4);
  PlayerUI::P1_OptionBult(7);
  PlayerUI::P2_Score(500);
  PlayerUI::stageRNumber = 12;
  Step();
  EXPECT_EQ(Spelling(Part("Player1/Play/Score")), "99999990");
  EXPECT_EQ(ShownIn("Player1/Play/Attacks"), 3);
  EXPECT_FLOAT_EQ(PlayerUI::Instance->p1.bombSlider->value(), 0.25F);
  EXPECT_EQ(ShownIn("Player1/Play/Lives"), 4);
  EXPECT_THAT(Spelling(Part("Player1/Play")), testing::EndsWith("99007"));
  EXPECT_EQ(Spelling(Part("Player2/Play/Score")), "00000000");
  EXPECT_EQ(Spelling(Part("Stage")), "10");

  PlayerUI::P1_Bomb(100'000);
  PlayerUI::P1_OptionBult(0);
  Step();
  EXPECT_TRUE(PlayerUI::Instance->p1.bombMaxObj->active());
  EXPECT_EQ(ShownIn("Player1/Play/Attacks"), 6);
  EXPECT_EQ(Spelling(Part("Player1/Play")), "99999990");
}

TEST_F(HudTest, TheSmallViewsFollowPlayerOneUnderAStopThatLeadsToTheTitle) {
  Launch();
  PlayerInfo::p1_score(70);
  ObjectPlayer::Of(false)->angle({0, 0, 90});
  Build(R"(
    Stop: {PauseManager: {}}
    Needle: {PlayerRotView: {}}
    Figure:
      SimpleScoreView: {scoreSprite: [Units, Tens, Hundreds], isZeroPadding: false}
      children: {Hundreds: {Image: {}}, Tens: {Image: {}}, Units: {Image: {}}})");
  Find<SimpleScoreView>().numberSprites = PlayerUI::Instance->numberSprites;
  Step(2);
  EXPECT_EQ(Spelling(Find("Figure")), "70");
  EXPECT_THAT(Find("Needle").transform().localAngles(), IsNear(0, 0, 90));
  EXPECT_EQ(rt::Time::scale(), 0);

  Find<PauseManager>().ResetGame();
  ArriveAt(ScreenData::Screen::Main);
  EXPECT_EQ(rt::Time::scale(), 1);
}

TEST_F(HudTest, PopupsRiseFromTheirPlaceAndAreReused) {
  Launch();
  ScorePopupManager& popups = *PlayerUI::Instance->scorePopup();
  for (int round = 0; round < 2; ++round) {
    popups.CallObject(ScorePopupManager::SpriteType::PowerUp, {740, 360});
    popups.CallObject(ScorePopupManager::SpriteType::Score1000, {0, 0});
    StepSeconds(0.5);
    EXPECT_EQ(ShownIn("Popups"), 2);
    EXPECT_THAT(popups.transform().Child(0)->localPosition(), IsNear({100, 34, 0}, 8));
    StepSeconds(0.6);
    EXPECT_EQ(ShownIn("Popups"), 0);
  }
  EXPECT_EQ(popups.transform().childCount(), 2);
}

TEST_F(HudTest, ASecondPlayerJoinsInAnotherCraftAndOutlivesTheClear) {
  Launch(Craft::comanche);
  Press(2, Button::B);
  EXPECT_EQ(PlayerUI::Instance->p2.selectid, Craft::apache);
  platform.input.Tilt(2, rt::PadAxis::LeftX, 1);
  Step(2);
  Press(2, Button::A);
  EXPECT_EQ(PlayerInfo::playChara_p2(), Craft::hokum);

  ClearStage();
  EXPECT_EQ(view(true), View::PLAY);
  EXPECT_TRUE(ObjectPlayer::Of(true));
}

TEST_F(HudTest, ThePanelsIgnoreThePadsOutsideAStageAndUnderAnOverlay) {
  Boot();
  PlayerInfo::Initialize();
  Press(1, Button::B);
  EXPECT_EQ(view(), View::PRESS_START);

  Launch();
  Tap("PauseButton");
  Press(2, Button::B);
  EXPECT_FALSE(PauseMenu::isShown());
  EXPECT_EQ(view(true), View::PRESS_START);
}

TEST_F(HudTest, TwoPlayersContinueFreeFromTheirPanels) {
  Launch(Craft::hokum, Craft::apache);
  LoseLastLife(true);
  EXPECT_EQ(rt::Time::scale(), 1);
  LoseLastLife(false);
  EXPECT_EQ(rt::Time::scale(), 0);
  EXPECT_EQ(page(), Page::Hidden);

  PressBack();
  EXPECT_TRUE(PauseMenu::isShown());
  Press(2, Button::A);
  EXPECT_EQ(view(true), View::CONTINUE) << "that press only closed the pause menu";
  EXPECT_EQ(rt::Time::scale(), 0);

  Press(2, Button::A);
  EXPECT_EQ(view(true), View::PLAY);
  EXPECT_EQ(view(false), View::CONTINUE);
  EXPECT_EQ(rt::Time::scale(), 1);
  EXPECT_EQ(DiaManager::GetDia(), 300);
}

TEST_F(HudTest, TwoPlayersWhoLoseTheirLastLivesInOneFrameStopTheGame) {
  Launch(Craft::hokum, Craft::apache);
  PlayerUI::OpenGameOverUI(true);
  PlayerUI::OpenGameOverUI(false);
  EXPECT_EQ(rt::Time::scale(), 0);
  Step();
  EXPECT_EQ(view(false), View::CONTINUE);
  EXPECT_EQ(view(true), View::CONTINUE);
}

TEST_F(HudTest, APlayerWhoWaitsToContinueThroughAClearGetsANewCraft) {
  Launch(Craft::hokum, Craft::apache);
  LoseLastLife(true);
  ClearStage();
  ASSERT_EQ(view(true), View::CONTINUE);
  EXPECT_FALSE(ObjectPlayer::Of(true)) << "the next stage made none";

  Press(2, Button::A);
  ASSERT_TRUE(ObjectPlayer::Of(true));
  EXPECT_TRUE(StepUntil([] { return ObjectPlayer::Of(true)->isPlay(); }));
  EXPECT_EQ(view(true), View::PLAY);
  EXPECT_EQ(view(false), View::PLAY);
}

using ContinueTest = InGameTest;

TEST_F(ContinueTest, EachContinueIsPaidAndCountedOnce) {
  Launch();
  LoseLastLife();
  Press(1, Button::A);
  EXPECT_EQ(DiaManager::GetDia(), 300 - 50);
  EXPECT_EQ(PlayerInfo::p1_score(), 1);
  EXPECT_EQ(view(), View::PLAY);
  EXPECT_EQ(rt::Time::scale(), 1);

  LoseLastLife();
  Tap("ButtonFullpower");
  EXPECT_EQ(DiaManager::GetDia(), 250 - 140);
  EXPECT_EQ(PlayerInfo::p1_score(), 2);
  EXPECT_EQ(ObjectPlayer::Of(false)->shotLevel, 2);
  EXPECT_EQ(PlayerInfo::p1_bomb(), PlayerInfo::bomb_max(false));
}

TEST_F(ContinueTest, TooFewGemsLeadOnlyToTheShop) {
  Launch();
  DiaManager::AddDia(-251);
  LoseLastLife();
  Press(1, Button::A);
  EXPECT_TRUE(ConfirmManager::Instance->getActive());
  Press(1, Button::A);
  EXPECT_TRUE(ScreenManager::GetActive(305));
  EXPECT_FALSE(ConfirmManager::Instance->getActive());

  DiaManager::AddDia(1);
  Press(1, Button::A);
  EXPECT_EQ(view(), View::CONTINUE) << "the shop has the pad";
  EXPECT_EQ(DiaManager::GetDia(), 50);
  EXPECT_EQ(rt::Time::scale(), 0);
}

TEST_F(ContinueTest, ItGoesToThePlayerWhoWaitsForIt) {
  Launch(Craft::NONE, Craft::apache);
  LoseLastLife(true);
  Tap("ButtonFullpower");
  EXPECT_EQ(view(true), View::PLAY);
  EXPECT_EQ(ObjectPlayer::Of(true)->shotLevel, 2);
  EXPECT_EQ(view(false), View::PRESS_START);
  EXPECT_FALSE(ObjectPlayer::Of(false));

  PlayerInfo::p2_score(4320);
  LoseLastLife(true);
  PressBack();
  ASSERT_EQ(page(), Page::GameOver);
  EXPECT_EQ(PlayerUI::Instance->_gameOver->_score->text, "4,320");
}

TEST_F(ContinueTest, GivingUpRecordsTheGameOnceAndLeadsToTheRanking) {
  Launch();
  ClearStage();
  PlayerInfo::p1_score(1'234'560);
  SaveUser::GuidReview(1);
  LoseLastLife();
  platform.input.Tilt(1, rt::PadAxis::LeftX, 1);
  Step(2);
  platform.input.Tilt(1, rt::PadAxis::LeftX, 0);
  for (int i = 0; i < 3; ++i) platform.input.Press(1, Button::A);
  Step(30);

  ASSERT_EQ(page(), Page::GameOver);
  EXPECT_THAT(AndroidBackManager::Instance->mDisplayViews, ElementsAre(12, 310));
  EXPECT_EQ(SaveUser::GuidReview(), 0);
  ScreenManager::SetActive(true, 310);
  Press(1, Button::B);
  Press(2, Button::B);
  EXPECT_TRUE(PlayerUI::isAllWaiting());
  EXPECT_FALSE(ObjectPlayer::Of(false));
  EXPECT_EQ(DiaManager::GetDia(), 310);
  EXPECT_EQ(PlayerUI::Instance->_gameOver->_highscore->text, "1,234,560");
  EXPECT_THAT(SaveUser::RankingData(), HasSubstr("~27+31+20_3_1_2_1234560|27+31+20_2_1_1_10000|"));

  Press(1, Button::A);
  ArriveAt(201);
}

TEST_F(ContinueTest, StagesArePaidForHoweverTheLastGameWasLeft) {
  for (int game = 1; game <= 2; ++game) {
    Launch();
    ClearStage();
    LoseLastLife();
    Tap("ButtonNo");
    EXPECT_EQ(DiaManager::GetDia(), 300 + 10 * game);
    PressBack();
    StepSeconds(1);
    Overlays::DismissAll();  // The advert, if there is one.
    ArriveAt(2);
  }
}

TEST_F(ContinueTest, TheAdvertsPayAtOnceAndTheGameOverPageLeadsBackToPlayerSelectOrTheTitle) {
  rt::buildSettings().storePage = "https://store.example/app";
  for (const auto& [way, next] : {std::pair("Retry", 3), {"Title", 2}}) {
    Launch();
    const int gems = DiaManager::GetDia();
    LoseLastLife();
    Tap("AdvertForContinue");
    EXPECT_GT(DiaManager::GetDia(), gems) << "before the advert ends";
    Press(1, Button::B);
    EXPECT_EQ(page(), Page::Continue);
    Tap("ButtonYes");
    EXPECT_EQ(DiaManager::GetDia(), gems) << "the advert paid for one continue";

    ClearStage();
    LoseLastLife();
    Tap("ButtonNo");
    ASSERT_EQ(page(), Page::GameOver);
    EXPECT_EQ(DiaManager::GetDia(), gems + 10);
    StepSeconds(1);  // The page slides in.
    Tap("AdvertForStages");
    EXPECT_EQ(DiaManager::GetDia(), gems + 40);
    EXPECT_EQ(PlayerUI::Instance->_gameOver->_reward->text, "40");
    Press(1, Button::B);
    Tap("Share");
    Tap(way);
    StepSeconds(1);
    Overlays::DismissAll();  // The interstitial, if there is one.
    ArriveAt(next);
    EXPECT_EQ(rt::Time::scale(), 1);
  }
  EXPECT_EQ(platform.device.sharedMessages.size(), 2);
}

using PauseTest = InGameTest;

TEST_F(PauseTest, OverlaysThatStopTheClockCloseInAnyOrder) {
  Launch();
  ConfirmManager& dialog = *ConfirmManager::Instance;
  for (const bool isPauseClosedFirst : {false, true}) {
    PlayerUI::OpenPauseMenu();
    dialog.DisplayIngame("?", {});
    dialog.DisplayIngame("again?", {});
    if (isPauseClosedFirst) {
      PauseMenu::Instance()->Close();
    } else {
      dialog.AndroidBack();
    }
    GameClock::scale(1);  // As a change of phase does.
    Step(20);
    EXPECT_EQ(rt::Time::scale(), 0);
    PressBack();
    EXPECT_EQ(rt::Time::scale(), 1);
    EXPECT_THAT(AndroidBackManager::Instance->mDisplayViews, ElementsAre(11));
  }
}

TEST_F(PauseTest, TheGameWaitsForAShopThatWasOpenedOverThePauseMenu) {
  Launch();
  ConfirmManager::Instance->DisplayIngame("?", ObjectPlayer::ClickConfirmYes);
  Step(2);
  Tap("Yes");
  PressBack();
  EXPECT_FALSE(PauseMenu::isShown());
  EXPECT_EQ(rt::Time::scale(), 0);
  ScreenManager::SetActive(true, 305);
  EXPECT_EQ(rt::Time::scale(), 1);
}

TEST_F(PauseTest, TheBackgroundPausesOnlyAGameInPlay) {
  const auto pausesNow = [&] {
    world->Pause(true);
    world->Pause(false);
    Step();
    const bool isPaused = PauseMenu::isShown();
    if (isPaused) PressBack();
    return isPaused;
  };
  Boot();
  EXPECT_FALSE(pausesNow());
  Overlays::DismissAll();
  Launch();
  EXPECT_TRUE(pausesNow());
  EXPECT_EQ(rt::Time::scale(), 1) << "only one menu has opened";
  LoseLastLife();
  EXPECT_FALSE(pausesNow());
  Tap("ButtonNo");
  EXPECT_FALSE(pausesNow());
}

TEST_F(PauseTest, TheSettingsAreSavedAtOnce) {
  Launch();
  Tap("PauseButton");
  for (const char* row : {"Sound", "Side", "Controls", "Controls"}) Tap(row);
  EXPECT_TRUE(PauseMenu::Instance()->_left->object().active());
  Restart();
  Boot();
  EXPECT_EQ(SaveUser::SoundOnOff(), 0);
  EXPECT_EQ(SaveUser::IsLeft(), 1);
  EXPECT_EQ(PlayerInfo::inputType(), InputType::TypeD);
}

TEST_F(PauseTest, ARetryKeepsTheCraftEvenIfTheLastLifeGoesMeanwhile) {
  Launch(Craft::apache);
  ClearStage();
  PlayerInfo::p1_score(5000);
  Tap("PauseButton");
  Tap("Retry");
  Tap("Yes");
  ObjectPlayer::Of(false)->GameOverPlayer();
  ArriveAt(11);
  StepSeconds(1);
  EXPECT_EQ(PlayerInfo::playChara_p1(), Craft::apache);
  EXPECT_EQ(PlayerInfo::p1_score(), 0);
  EXPECT_EQ(view(), View::PLAY);
  EXPECT_FALSE(Overlays::isAnyOpen());
  EXPECT_EQ(rt::Time::scale(), 1);
}

}  // namespace
