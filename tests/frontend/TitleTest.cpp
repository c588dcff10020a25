/*
 * Plays through the title, its menu, the choice of craft and the popups as a user would, with
 * keys, pads and taps, and now and then calls a handler directly to reach what a tap cannot.
 * MenuTest supplies the booting and the input. Many tests end by checking that no fade has begun
 * or what lies on top of the back stack, because one key press must not act on two layers at once.
 */
#include "core/save/DiaBonus.h"
#include "core/save/DiaManager.h"
#include "core/save/SaveUser.h"
#include "core/screens/ScreenManager.h"
#include "frontend/MenuTest.h"
#include "frontend/dialogs/CloseManager.h"
#include "frontend/dialogs/ConfirmManager.h"
#include "frontend/dialogs/ReviewManager.h"
#include "frontend/menus/HowToPlay.h"
#include "frontend/menus/JikiSelectManager.h"
#include "frontend/results/RankingManager.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/TitleMenu.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/Device.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace {

using Craft = PlayerInfo::selectIDs;
using Screen = ScreenData::Screen;

class TitleTest : public MenuTest {};

TEST_F(TitleTest, OnePressOpensTheMenuAndTheNextStartsOneGame) {
  Boot();
  Press({Key::Enter});
  EXPECT_TRUE(IsInReach("Main/Start"));
  EXPECT_FALSE(ScreenManager::isFade());

  // The first Enter starts the game; the second falls into the change of screen and must not start
  // another.
  Press({Key::Enter, Key::Enter});
  ArriveAt(Screen::jiki_select);

  // The way back leads straight to the title, whose menu starts another game.
  Press({Key::Escape, Key::Escape});
  ArriveAt(Screen::Main);
  EXPECT_EQ(Find<TitleManager>().currentSceneId(), TitleManager::SceneId::Title);
  Press({Key::Enter, Key::Enter});
  ArriveAt(Screen::jiki_select);
}

TEST_F(TitleTest, AStartGoesOnWhateverIsDoneToTheMenuAndTheTitleRefusesEverythingMeanwhile) {
  BootToMenu();
  Tap("Main/Start");
  Step(10);
  EXPECT_FALSE(IsInReach("Leave")) << "no control answers a tap";
  TitleMenu& menu = Find<TitleMenu>();
  // The handlers are called directly, since taps no longer get through. The start must survive a
  // change of page, a second start and the menu being switched off, while the bonus must pay
  // nothing: 300 gems stay 300.
  menu.ShowPage(TitleMenu::MainID::Option);
  menu.OnClickStart();
  Find<DiaBonus>().ClickButton();
  Find<TitleManager>().titleMenu->active(false);  // As the back arrow does.
  EXPECT_EQ(DiaManager::GetDia(), 300);
  ArriveAt(Screen::jiki_select);
  EXPECT_FALSE(ScreenManager::Instance->fade->object().active());

  Press({Key::Escape});
  ArriveAt(Screen::Main);
  Press({Key::Enter});
  EXPECT_TRUE(IsInReach("Main/Start")) << "the menu opens on its main page";
}

TEST_F(TitleTest, ALockedDifficultyShowsItsNoticeAndIsNeitherChosenNorStarted) {
  BootToMenu();
  Tap("Hard");
  EXPECT_TRUE(IsAsked());
  Press({Key::Enter});  // Closes the notice, and must not reach the menu.
  EXPECT_FALSE(ScreenManager::isFade());
  Press({Key::Right, Key::Enter});
  EXPECT_EQ(PlayerInfo::difficulty(), 2);

  // Sets a locked difficulty without going through the menu, so the start has to check the lock
  // itself.
  PlayerInfo::difficulty(6);
  Tap("Main/Start");
  EXPECT_TRUE(IsAsked());
  EXPECT_FALSE(ScreenManager::isFade());
}

TEST_F(TitleTest, KeysChooseAmongTheOpenDifficulties) {
  BootToMenu();
  SaveUser::LockHard(0);
  // The choices go 0, 2, 4 and do not wrap here: from 2 the first Left gives 0 and the second
  // changes nothing, then two Rights lead over 2 to 4.
  Press({Key::Left, Key::Left});
  EXPECT_EQ(PlayerInfo::difficulty(), 0);
  Press({Key::Right, Key::Right});
  EXPECT_EQ(PlayerInfo::entrydifficulty(), 4);
}

TEST_F(TitleTest, TheMenuComesBackFromTheRankingHoweverThatIsClosed) {
  BootToMenu();
  // Down is needed once. The selection stays on the ranking while that is open, so Enter opens it
  // again in the second round.
  Press({Key::Down});
  for (const Key close : {Key::Backspace, Key::Escape}) {
    Press({Key::Enter});
    ASSERT_TRUE(RankingManager::Instance()->isCallTitle);
    Press({close});
    EXPECT_TRUE(IsInReach("Main/Start"));
    EXPECT_EQ(TopOfBackStack(), Screen::Main);
  }
}

TEST_F(TitleTest, AHeldDirectionMovesTheSpeedFactorAHundredthAFrame) {
  BootToMenu();
  Tap("Handling");
  const float before = PlayerInfo::speedFactor();
  platform.input.Hold(Key::Right);
  // Fifty frames at 0.01 add 0.5, and the two frames after the release must add nothing more.
  Step(50);
  platform.input.Hold(Key::Right, false);
  Step(2);
  EXPECT_NEAR(PlayerInfo::speedFactor(), before + 0.5F, 1e-3F);

  Press({Key::Up, Key::Enter});  // Wraps round to the back button.
  EXPECT_TRUE(IsInReach("Main/Start"));
  EXPECT_FALSE(ScreenManager::isFade());
}

TEST_F(TitleTest, CancelLeavesTheOptionPageAndThenClosesTheMenu) {
  BootToMenu();
  Tap("Handling");
  ASSERT_FALSE(IsInReach("Main/Start"));
  Press({Key::Backspace});
  EXPECT_TRUE(IsInReach("Main/Start"));
  Press({Key::Backspace});
  EXPECT_FALSE(IsInReach("Main/Start"));
  EXPECT_FALSE(ScreenManager::isFade());
  Press({Key::Enter});
  EXPECT_TRUE(IsInReach("Main/Start")) << "the title opens it again";
}

TEST_F(TitleTest, TheRewardIsPaidEvenIfTheMenuClosesMeanwhile) {
  BootToMenu();
  Tap("Reward");
  // The dialog is dismissed and answered with no frame between, and then the menu that offered the
  // reward is switched off. The 30 gems must still arrive, but not before the advert is over.
  ConfirmManager::Instance->AndroidBack();
  ConfirmManager::Instance->Callback();
  Find<TitleManager>().titleMenu->active(false);
  EXPECT_EQ(DiaManager::GetDia(), 300);
  Press({Key::Escape});  // Skips the advert.
  StepSeconds(0.5);
  EXPECT_EQ(DiaManager::GetDia(), 330);
}

TEST_F(TitleTest, HowToPlayTakesThePadUntilItsLastPageAndStartsOverEachTime) {
  BootToMenu();
  Tap("HowTo");
  const rt::Text& button = *Find<HowToPlay>().nextLabel;
  EXPECT_EQ(button.text, "NEXT");
  Press({Key::Enter, Key::Enter, Key::Enter});
  EXPECT_EQ(Find<HowToPlay>().currentPage, 3);
  EXPECT_EQ(button.text, "CLOSE") << "the last press closes the window";
  // This Enter closes the window and must not also reach the menu behind it, where it could start
  // a game.
  Press({Key::Enter});
  EXPECT_FALSE(ScreenManager::isFade());

  Tap("HowTo");
  EXPECT_THAT(Find<HowToPlay>().panelParent->localPosition(), IsNear(0, 0, 0));
  EXPECT_EQ(button.text, "NEXT");
  Press({Key::Escape});
  EXPECT_TRUE(IsInReach("HowTo"));
}

class PlayerSelectTest : public MenuTest {
 protected:
  void Arrive() {
    ArriveAt(Screen::jiki_select);
    Step(2);
  }
  void BootAndArrive() {
    BootToMenu();
    Tap("Main/Start");
    Arrive();
  }
  void ConnectTwoPads() {
    platform.input.Connect(1);
    platform.input.Connect(2);
  }
  static Craft Choice(int player) { return Find<JikiSelectManager>().choice(player == 2); }
};

TEST_F(PlayerSelectTest, ModelsCardsAndKeysAllMoveOneCursor) {
  BootAndArrive();
  Press({Key::Right});
  EXPECT_EQ(Choice(1), Craft::hokum);

  // Aims 4 units above the model's origin, to meet its body, and turns that point into screen
  // coordinates with the scene's own camera, since a tap is given in those.
  const rt::Vec3 model = Find("comanche").transform().position() + 4.0F * rt::UP;
  platform.input.Tap(rt::Vec2(Find<JikiSelectManager>().laycastCamera->WorldToScreen(model)));
  Step(2);
  EXPECT_EQ(Choice(1), Craft::comanche);

  Tap("Cards/Hokum");
  // The crafts form a ring of apache, hokum and comanche: Right from hokum gives comanche, as does
  // Left from apache in the next test.
  Press({Key::Right, Key::Enter});
  EXPECT_EQ(PlayerInfo::playChara_p1(), Craft::comanche);
  EXPECT_EQ(PlayerInfo::playChara_p2(), Craft::NONE);
}

TEST_F(PlayerSelectTest, AStartRefusedForLackOfGemsLeavesThePlayerFreeToChoose) {
  ConnectTwoPads();
  BootAndArrive();
  // One gem short of the price of 50.
  SaveUser::DiaNum(49);
  Tap("FullPower");
  ASSERT_TRUE(IsAsked());
  Press({Key::Escape});
  Press(1, Button::Left);
  EXPECT_EQ(Choice(1), Craft::comanche);
  EXPECT_FALSE(PlayerInfo::fullpower);

  SaveUser::DiaNum(100);
  Tap("FullPower");
  EXPECT_FALSE(IsInReach("FullPower")) << "the start under way is a change of screen";
  // The button is out of reach by now, so its handler is called directly. A second start must not
  // take another 50: the 100 gems become 50, not 0.
  Find<JikiSelectManager>().OnTapStandupButton(true);
  EXPECT_EQ(DiaManager::GetDia(), 50);
  EXPECT_EQ(PlayerInfo::p1_shot_level, 2);
  EXPECT_EQ(PlayerInfo::p1_bomb(), PlayerInfo::bomb_max(false));
}

TEST_F(PlayerSelectTest, ASecondPlayerJoinsAndTheCursorsSkipEachOther) {
  ConnectTwoPads();
  BootAndArrive();
  Press(2, Button::B);
  EXPECT_EQ(Choice(2), Craft::comanche);
  // Player 2 joined on comanche, next to player 1's apache. Right would bring apache, which is
  // taken, so the cursor goes on to hokum; player 1's Right then skips hokum and lands on
  // comanche.
  Press(2, Button::Right);
  Press(1, Button::Right);
  Press(2, Button::A);
  EXPECT_EQ(PlayerInfo::playChara_p1(), Craft::comanche);
  EXPECT_EQ(PlayerInfo::playChara_p2(), Craft::hokum);
}

TEST_F(PlayerSelectTest, FullPowerGoesToAPlayerTwoWhoFliesAlone) {
  ConnectTwoPads();
  BootToMenu();
  // The pad that starts the game decides who plays: here player 2 gets the cursor and player 1 has
  // no craft.
  Press(2, Button::A);
  Arrive();
  Tap("FullPower");
  EXPECT_EQ(PlayerInfo::p2_shot_level, 2);
  EXPECT_EQ(PlayerInfo::bomb(true), PlayerInfo::bomb_max(true));
}

TEST_F(PlayerSelectTest, PlayerOneTakesOverWhenTheStartingPadTwoIsUnplugged) {
  ConnectTwoPads();
  BootToMenu();
  Press(2, Button::A);
  Arrive();
  EXPECT_EQ(Choice(1), Craft::NONE);
  EXPECT_EQ(Choice(2), Craft::apache);

  // Unplugging the pad hands the cursor to player 1 with its choice of apache, so that pad 1 can
  // go on.
  platform.input.Connect(2, false);
  Step(2);
  Press(1, Button::A);
  EXPECT_EQ(PlayerInfo::playChara_p1(), Craft::apache);
  EXPECT_EQ(PlayerInfo::playChara_p2(), Craft::NONE);
}

class PopupTest : public MenuTest {};

TEST_F(PopupTest, ConsentWaitsForEveryToggleAndCanBeGivenByKeysAlone) {
  platform.device.localeName = "ko_KR";
  rt::Scenes::LoadNow("Empty", rt::Scenes::Mode::Single);
  ASSERT_TRUE(StepUntil([] { return ScreenManager::GetActive(Screen::Concent); }));
  Step(20);

  // Escape puts the quit question on top of the consent, and the next Escape takes it away. Enter
  // and the tap on Agree must then achieve nothing while a toggle is unset.
  Press({Key::Tab, Key::Escape});
  EXPECT_EQ(TopOfBackStack(), Screen::Close);
  Press({Key::Escape, Key::Enter});
  Tap("Agree");
  EXPECT_EQ(TopOfBackStack(), Screen::Concent);
  EXPECT_FALSE(ScreenManager::Instance->start_end_flg);

  Press({Key::Up, Key::Enter, Key::Down, Key::Right, Key::Enter});
  EXPECT_TRUE(ScreenManager::Instance->start_end_flg);
  EXPECT_EQ(SaveUser::IsConcent(), 1);
}

TEST_F(PopupTest, QuitAsksInTheDevicesLanguage) {
  platform.device.localeName = "ja_JP";
  Boot();
  Press({Key::Escape});
  EXPECT_EQ(Find<CloseManager>()._text->text, "ゲームを終了しますか？");
  Press({Key::Left, Key::Enter});
  EXPECT_TRUE(rt::Device::quitRequested());
}

TEST_F(PopupTest, RepeatedBackKeysCloseASlidingPopupOnce) {
  BootToMenu();
  Tap("TopBar/Shop");
  // The keys come two frames apart, while the popup still slides. Were each one obeyed, the later
  // ones would act on the title and bring up the quit question.
  for (int i = 0; i < 3; ++i) {
    platform.input.Press(Key::Escape);
    Step(2);
  }
  Step(20);
  EXPECT_FALSE(ScreenManager::GetActive(Screen::Shop));
  EXPECT_EQ(TopOfBackStack(), Screen::Main);
}

TEST_F(PopupTest, TheShopAndTheTitleShareOneBonus) {
  BootToMenu();
  Tap("TopBar/Shop");
  Tap("Window/Bonus");
  Press({Key::Enter, Key::Escape});
  EXPECT_EQ(DiaManager::GetDia(), 330);
  // The shop button in reach shows that the top bar is uncovered, so the bonus button is out of
  // reach because the bonus was taken in the shop.
  EXPECT_TRUE(IsInReach("TopBar/Shop"));
  EXPECT_FALSE(IsInReach("TopBar/Bonus"));
}

TEST_F(PopupTest, TheReviewRequestLeadsToTheDevelopersPageOnlyByItsButton) {
  rt::buildSettings().developerPage = "https://store.example/maker";
  Boot();
  TitleManager::SetScreenActive(Screen::Review);
  Press({Key::Escape});
  EXPECT_THAT(platform.device.openedLinks, testing::IsEmpty());

  TitleManager::SetScreenActive(Screen::Review);
  Find<ReviewManager>().ClickReview();
  EXPECT_EQ(TopOfBackStack(), Screen::Main);
  TitleManager::ShowMoregame();
  ASSERT_EQ(platform.device.openedLinks.size(), 2);
  for (const auto& [url, package] : platform.device.openedLinks)
    EXPECT_EQ(url, "https://store.example/maker");
}

TEST_F(PopupTest, SettingsOfferConfiguredLinksOnlyAndTheSocialPagesInTurn) {
  rt::buildSettings().socialPage = "https://social.example";
  rt::buildSettings().videoChannel = "https://video.example";
  BootToMenu();
  // One pair for each opening of the settings: no link, videos, social. The review button stays
  // away as no developerPage is set. Three taps on the sound switch leave it off, which is read
  // back after the restart.
  for (const auto& [videos, social] : {std::pair(false, false), {true, false}, {false, true}}) {
    Tap("RightTiles/Settings");
    EXPECT_EQ(IsInReach("Videos"), videos);
    EXPECT_EQ(IsInReach("Social"), social);
    EXPECT_FALSE(IsInReach("Window/Review"));
    Tap("Window/Sound");
    Tap("Window/Close");
  }
  Restart();
  Boot();
  EXPECT_EQ(SaveUser::SoundOnOff(), 0);
}

TEST_F(PopupTest, EachLinkOfTheSettingsOpensWhatItShows) {
  rt::BuildSettings& settings = rt::buildSettings();
  settings.storePage = "https://store.example/app";
  settings.developerPage = "https://store.example/maker";
  settings.supportPage = "https://help.example";
  settings.socialPage = "https://social.example";
  settings.videoChannel = "https://video.example";
  BootToMenu();
  // The social pages take turns, from the second opening on.
  for (const char* link : {"Window/Share", "Window/Help", "Window/Review", "Videos", "Social"}) {
    // The order of the links matters: openings 2 to 5 offer videos, social, videos, social, so
    // Videos has to come fourth and Social fifth.
    Tap("RightTiles/Settings");
    Tap(link);
    Tap("Window/Close");
  }

  ASSERT_EQ(platform.device.sharedMessages.size(), 1);
  const rt::ShareMessage& message = platform.device.sharedMessages[0];
  EXPECT_EQ(message.subject, "Rotorwake");
  EXPECT_EQ(message.text, "https://store.example/app?id=org.rotorwake.game");
  std::vector<std::string> opened;
  for (const auto& link : platform.device.openedLinks) opened.push_back(link.url);
  EXPECT_THAT(opened, testing::ElementsAre("https://help.example", "https://store.example/maker",
                                           "https://video.example", "https://social.example"));
}

}  // namespace
