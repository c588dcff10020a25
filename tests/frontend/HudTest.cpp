/*
 * Plays games through simulated pads and taps and checks what the HUD, the continue and game-over
 * pages and the pause menu make of them. Most tests start with Launch and then let a craft die,
 * clear a stage or press a button; a clock scale of 0 tells that the game stands still, 1 that it
 * runs. A game starts from 300 gems unless a test changes that, and the balances checked are
 * prices and rewards on top of it. The placement tests instead run the HUD on five screen shapes
 * and compare its graphics with the picture's edges.
 */
#include <set>

#include "core/camera/CameraAspectFitter.h"
#include "core/input/JoystickSelection.h"
#include "core/input/TouchHelpers.h"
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
#include "runtime/ui/Survey.h"
#include "runtime/ui/Text.h"
#include "runtime/ui/text/TextBlock.h"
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
  // Counts only images that are switched on, so hidden icons do not add to it.
  static size_t ShownIn(std::string_view path) { return Part(path).GetAllInChildren<rt::Image>().size(); }
};

TEST_F(HudTest, ShowsTheValuesOfAPlayerWhoHasACraft) {
  Launch(Craft::comanche);
  StepSeconds(2);
  PlayerUI::P1_Score(123'456'789);
  // Each 60 fill one attack icon, so this shows three and a quarter of the next.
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
  // The score's last digits 990 are followed by 07 for the option attacks.
  EXPECT_THAT(Spelling(Part("Player1/Play")), testing::EndsWith("99007"));
  // Player two has no craft, so the 500 must not show.
  EXPECT_EQ(Spelling(Part("Player2/Play/Score")), "00000000");
  EXPECT_EQ(Spelling(Part("Stage")), "10");

  PlayerUI::P1_Bomb(100'000);
  PlayerUI::P1_OptionBult(0);
  Step();
  EXPECT_TRUE(PlayerUI::Instance->p1.bombMaxObj->active());
  EXPECT_EQ(ShownIn("Player1/Play/Attacks"), 6);
  // At 0 the two extra digits vanish and only the score is left.
  EXPECT_EQ(Spelling(Part("Player1/Play")), "99999990");
}

/// Screen pixels that an edge may be missed by.
constexpr float EDGE_SLACK = 0.5F;

/// Where a graphic shows, in screen pixels. A text may reach past its rectangle, so it counts by its lines.
rt::Rect ShownArea(const rt::Placement& place) {
  rt::Rect bounds = place.bounds;
  if (const auto* text = dynamic_cast<const rt::Text*>(place.graphic)) {
    rt::TextBlock block;
    // The outline reaches out on both sides, hence twice.
    const rt::Vec2 lines = block.Measure(text->text, *text, bounds.width) + 2 * text->outline;
    bounds = rt::Aligned(lines, bounds, rt::SpanOf(text->align).center());
  }
  return place.toScreen.Around(bounds);
}

/// The edges of the picture that an area crosses: none when it lies wholly on the picture or wholly off it.
std::string CrossedEdges(const rt::Rect& area, const rt::Rect& picture) {
  const rt::Rect common = rt::Intersection(area, picture);
  // An area that overlaps the picture by no more than the slack counts as beside it: one that ends
  // 0.3 pixels inside is off the picture, not across its edge.
  if (common.width <= EDGE_SLACK || common.height <= EDGE_SLACK) return {};
  std::string edges;
  const auto crosses = [&](bool isOut, std::string_view edge) {
    if (isOut) edges.append(edges.empty() ? "" : " and ").append(edge);
  };
  crosses(area.x < picture.x - EDGE_SLACK, "left");
  crosses(area.max().x > picture.max().x + EDGE_SLACK, "right");
  crosses(area.y < picture.y - EDGE_SLACK, "bottom");
  crosses(area.max().y > picture.max().y + EDGE_SLACK, "top");
  return edges;
}

/// On a screen of another shape than the picture, a corner item that straddles the bars looks cut off or
/// hangs over the picture's edge. What draws nothing counts only where it takes taps, and the thumbs' areas,
/// which span the screen, answer to the screen instead.
class HudPlacementTest : public HudTest, public testing::WithParamInterface<rt::Vec2> {};

TEST_P(HudPlacementTest, EveryItemLiesWhollyOnOrWhollyOffThePicture) {
  const rt::Vec2 size = GetParam();
  // Set before the launch, so that the stage fits its picture to this screen.
  platform.display.pixels = size;
  Launch(Craft::comanche);
  const rt::Rect fraction = CameraAspectFitter::aspRect();
  const rt::Rect picture{fraction.x * size.x, fraction.y * size.y, fraction.width * size.x,
                         fraction.height * size.y};
  // An empty picture would cross nothing and let every item pass.
  ASSERT_GT(picture.width * picture.height, 0) << "the stage fitted no picture";
  const rt::Transform& hud = Find("Hud").transform();
  const rt::Transform& touch = Find("TouchControls").transform();

  PlayerInfo::p1_bomb(0);  // shows the price of an option attack
  // A set, since the same item may straddle in several of the twelve layouts.
  std::set<std::string> straddling;
  size_t checked = 0;
  const auto checkShown = [&] {
    rt::Time::scale(3);  // shows the fast-forward mark
    Step();
    for (const rt::Placement& place : rt::SurveyCanvases()) {
      const rt::Transform& at = place.graphic->transform();
      if (!at.IsWithin(hud) && !at.IsWithin(touch)) continue;
      const rt::Rect area = ShownArea(place);
      const rt::Graphic& graphic = *place.graphic;
      // The canvas, the color and the tint can each hide a graphic alone, as the product is then
      // 0.
      const bool shows = place.alpha * graphic.color.a * graphic.tint.a > 0 &&
                         !dynamic_cast<const InvisibleGraphic*>(&graphic);
      const bool spansScreen = area.width >= size.x - EDGE_SLACK || area.height >= size.y - EDGE_SLACK;
      if (!shows && (!place.solid || spansScreen)) continue;
      ++checked;
      if (const std::string edges = CrossedEdges(area, picture); !edges.empty()) {
        straddling.insert(fmt::format("{} on {}x{} crosses the {} edge", place.graphic->object().path(),
                                      size.x, size.y, edges));
      }
    }
    rt::Time::scale(1);
  };
  // Every control type that a player can choose, with either hand.
  const auto checkEveryPanel = [&] {
    for (const int operation : {0, 1, 2}) {
      for (const int isLeft : {0, 1}) {
        SaveUser::OperationType(operation);
        SaveUser::IsLeft(isLeft);
        JoystickSelection::Instance->UpdateDisplay();
        checkShown();
      }
    }
  };
  checkEveryPanel();
  // The second player's panel, first waiting for a pad and then in play.
  Press(2, Button::B);
  Press(2, Button::A);
  ASSERT_TRUE(StepUntil([] { return ObjectPlayer::Of(true) && ObjectPlayer::Of(true)->isPlay(); }));
  checkEveryPanel();
  // Without this an empty survey would pass.
  EXPECT_GT(checked, 0) << "nothing of the HUD showed";
  EXPECT_THAT(straddling, testing::IsEmpty());
}

// 4:3, 16:10, 16:9, 19.5:9 and 20:9.
INSTANTIATE_TEST_SUITE_P(, HudPlacementTest,
                         testing::Values(rt::Vec2(1024, 768), rt::Vec2(1280, 800), rt::Vec2(1280, 720),
                                         rt::Vec2(1560, 720), rt::Vec2(1600, 720)),
                         [](const testing::TestParamInfo<rt::Vec2>& size) {
                           // Test names may hold only letters, digits and underscores, so the
                           // sizes have to be whole: a fraction would put a dot in.
                           return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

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
  // The figure borrows the HUD's digits. Without padding the hundreds stay hidden, so 70 does not
  // read 070.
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
  // Popups are gone 1.1 seconds after the call. The second round has to take the same two objects,
  // which the child count of 2 rather than 4 shows.
  for (int round = 0; round < 2; ++round) {
    popups.CallObject(ScorePopupManager::SpriteType::PowerUp, {740, 360});
    popups.CallObject(ScorePopupManager::SpriteType::Score1000, {0, 0});
    StepSeconds(0.5);
    EXPECT_EQ(ShownIn("Popups"), 2);
    // The pixel 740 comes out as x = 100, and half a second has lifted the popup to about 34.
    EXPECT_THAT(popups.transform().Child(0)->localPosition(), IsNear({100, 34, 0}, 8));
    StepSeconds(0.6);
    EXPECT_EQ(ShownIn("Popups"), 0);
  }
  EXPECT_EQ(popups.transform().childCount(), 2);
}

TEST_F(HudTest, ASecondPlayerJoinsInAnotherCraftAndOutlivesTheClear) {
  Launch(Craft::comanche);
  Press(2, Button::B);
  // Player one flies the comanche, so the choice opens on another craft; the stick then moves it
  // on.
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
  // With the pause menu open, B closes it and must not also bring in player two.
  Press(2, Button::B);
  EXPECT_FALSE(PauseMenu::isShown());
  EXPECT_EQ(view(true), View::PRESS_START);
}

TEST_F(HudTest, TwoPlayersContinueFreeFromTheirPanels) {
  Launch(Craft::hokum, Craft::apache);
  LoseLastLife(true);
  // One player is still in play, so the clock runs on; it stops with the second loss.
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
  // The balance is untouched: with two players, a continue from the panel costs nothing.
  EXPECT_EQ(DiaManager::GetDia(), 300);
}

TEST_F(HudTest, TwoPlayersWhoLoseTheirLastLivesInOneFrameStopTheGame) {
  Launch(Craft::hokum, Craft::apache);
  // No step lies between the two calls, so both fall into one frame, and the clock has to stop
  // before the next one.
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

  // The press has to make the craft too, as the next stage began without one for this player.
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
  // The last digit of the score counts the continues: 1 now, 2 after the next.
  EXPECT_EQ(PlayerInfo::p1_score(), 1);
  EXPECT_EQ(view(), View::PLAY);
  EXPECT_EQ(rt::Time::scale(), 1);

  LoseLastLife();
  Tap("ButtonFullpower");
  // Full power costs 140 instead of 50, and brings shot level 2 and a full stock of bombs.
  EXPECT_EQ(DiaManager::GetDia(), 250 - 140);
  EXPECT_EQ(PlayerInfo::p1_score(), 2);
  EXPECT_EQ(ObjectPlayer::Of(false)->shotLevel, 2);
  EXPECT_EQ(PlayerInfo::p1_bomb(), PlayerInfo::bomb_max(false));
}

TEST_F(ContinueTest, TooFewGemsLeadOnlyToTheShop) {
  Launch();
  // 300 - 251 = 49, one short of the price of 50.
  DiaManager::AddDia(-251);
  LoseLastLife();
  Press(1, Button::A);
  EXPECT_TRUE(ConfirmManager::Instance->getActive());
  Press(1, Button::A);
  EXPECT_TRUE(ScreenManager::GetActive(305));
  EXPECT_FALSE(ConfirmManager::Instance->getActive());

  // Now the 50 would do, but the press goes to the shop on top and must not buy a continue
  // underneath.
  DiaManager::AddDia(1);
  Press(1, Button::A);
  EXPECT_EQ(view(), View::CONTINUE) << "the shop has the pad";
  EXPECT_EQ(DiaManager::GetDia(), 50);
  EXPECT_EQ(rt::Time::scale(), 0);
}

TEST_F(ContinueTest, ItGoesToThePlayerWhoWaitsForIt) {
  Launch(Craft::NONE, Craft::apache);
  LoseLastLife(true);
  // Player one never joined, so the purchase must reach player two rather than the first panel.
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
  // Three presses without a step between them; only one game may be recorded.
  for (int i = 0; i < 3; ++i) platform.input.Press(1, Button::A);
  Step(30);

  ASSERT_EQ(page(), Page::GameOver);
  EXPECT_THAT(AndroidBackManager::Instance->mDisplayViews, ElementsAre(12, 310));
  EXPECT_EQ(SaveUser::GuidReview(), 0);
  ScreenManager::SetActive(true, 310);
  // The pads must not start a new player from the game-over page.
  Press(1, Button::B);
  Press(2, Button::B);
  EXPECT_TRUE(PlayerUI::isAllWaiting());
  EXPECT_FALSE(ObjectPlayer::Of(false));
  // 300 and the 10 for one cleared stage, paid once.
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
    // Leaves by the back key instead of a button on the page; the second game must still be paid.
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
    // Read anew in each round, as the first leaves its rewards in the balance.
    const int gems = DiaManager::GetDia();
    LoseLastLife();
    Tap("AdvertForContinue");
    EXPECT_GT(DiaManager::GetDia(), gems) << "before the advert ends";
    Press(1, Button::B);
    EXPECT_EQ(page(), Page::Continue);
    Tap("ButtonYes");
    // The advert's payment and the price of a continue cancel out, so both are 50.
    EXPECT_EQ(DiaManager::GetDia(), gems) << "the advert paid for one continue";

    ClearStage();
    LoseLastLife();
    Tap("ButtonNo");
    ASSERT_EQ(page(), Page::GameOver);
    EXPECT_EQ(DiaManager::GetDia(), gems + 10);
    StepSeconds(1);  // The page slides in.
    Tap("AdvertForStages");
    // 10 for the stage and 30 from the advert; the page shows the sum.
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
  // Runs both orders: the pause menu goes first and leaves the dialog, or the dialog goes first
  // and leaves the menu. Either way the one left has to keep the clock at 0 until the back key
  // closes it.
  for (const bool isPauseClosedFirst : {false, true}) {
    PlayerUI::OpenPauseMenu();
    dialog.DisplayIngame("?", {});
    // A second call while the dialog is open must not add a layer: one close below still has to
    // take the whole dialog away.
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
    // A menu that opens is closed by one press, so a second one beneath it would leave the clock
    // at 0.
    if (isPaused) PressBack();
    return isPaused;
  };
  Boot();
  EXPECT_FALSE(pausesNow());
  Overlays::DismissAll();
  Launch();
  EXPECT_TRUE(pausesNow());
  EXPECT_EQ(rt::Time::scale(), 1) << "only one menu has opened";
  // The game already stands still for the continue page, so no pause menu may open over it, nor
  // over the page that follows No.
  LoseLastLife();
  EXPECT_FALSE(pausesNow());
  Tap("ButtonNo");
  EXPECT_FALSE(pausesNow());
}

TEST_F(PauseTest, TheSettingsAreSavedAtOnce) {
  Launch();
  Tap("PauseButton");
  // Each tap on Controls moves on to another type, and two of them end at TypeD.
  for (const char* row : {"Sound", "Side", "Controls", "Controls"}) Tap(row);
  EXPECT_TRUE(PauseMenu::Instance()->_left->object().active());
  // The menu is still open at the restart, so the values must have been saved by the taps, not on
  // closing.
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
  // The retry is already on its way when the last life goes. The new game must begin with the same
  // craft and a score of 0, not end on a continue page.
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
