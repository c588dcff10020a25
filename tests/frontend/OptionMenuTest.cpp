/*
 * Runs the option menu inside the whole application and checks which changes apply at once, which
 * wait for an answer and which survive a restart. The fixture opens the menu over the title before
 * each test. Most tests then tap or press their way through its pages and compare the rows, the
 * question shown and the stored OptionSetting. StartAgain separates what was saved from what was
 * merely held in memory.
 */
#include "frontend/menus/options/OptionMenu.h"

#include "core/save/ScoreManager.h"
#include "core/screens/ScreenManager.h"
#include "frontend/MenuTest.h"
#include "frontend/menus/options/MenuOptionManual.h"
#include "frontend/menus/options/MenuOptionSelect.h"
#include "frontend/title/TitleManager.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Screen = ScreenData::Screen;

class OptionMenuTest : public MenuTest {
 protected:
  // Tab opens the option menu over the title menu, so closing it leads back to Main/Start.
  OptionMenuTest() {
    BootToMenu();
    Press({Key::Tab});
  }

  // Raises the volume from 10 to 11 and the lives from 3 to 4, then returns to the main page. The
  // lives are a rule that needs an answer on closing, the volume is not.
  void AddALifeAndSomeVolume() {
    Tap("ToSound");
    Press({Key::Right, Key::Backspace});
    Tap("ToGame");
    Tap("Lives/RightArrow");
    Press({Key::Backspace});
  }
  // Boot stops at the title, so the option menu is closed afterwards and the options hold what was
  // saved.
  void StartAgain() {
    Restart();
    Boot();
  }

  static OptionSetting& options() { return *OptionSetting::Instance(); }
  static std::string question() { return OptionMenu::Instance()->popupText->text; }
};

TEST_F(OptionMenuTest, AVolumeAppliesAtOnceAndIsSavedWithoutAQuestion) {
  EXPECT_EQ(rt::Time::scale(), 0);
  // Down and Enter open the sound page, and two steps right take the volume from 10 to 12.
  Press({Key::Down, Key::Enter, Key::Right, Key::Right});
  EXPECT_EQ(options().bgmVolume, 12);

  // The first press leaves the page and the second the menu, which sets the clock going again.
  Press({Key::Backspace, Key::Backspace});
  EXPECT_EQ(rt::Time::scale(), 1);
  EXPECT_TRUE(IsInReach("Main/Start")) << "the last press also closed the title menu";
  StartAgain();
  EXPECT_EQ(options().bgmVolume, 12);
}

TEST_F(OptionMenuTest, ChangedRulesAreSavedOnlyByReturningToTheTitle) {
  AddALifeAndSomeVolume();
  Tap("MainPage/Close");
  EXPECT_THAT(question(), HasSubstr("return to the title"));
  Tap("Card/Yes");
  // The menu lies over the title, so ArriveAt(Main) could succeed without any change. This line
  // proves that one began.
  EXPECT_TRUE(ScreenManager::isSceneChange());
  ArriveAt(Screen::Main);
  StartAgain();
  EXPECT_EQ(options().ownMachine, 4);
}

TEST_F(OptionMenuTest, DroppingChangedRulesKeepsTheOtherChanges) {
  AddALifeAndSomeVolume();
  // Escape raises the first question, the first Backspace declines it and brings the second, and
  // the next Backspace declines that too.
  Press({Key::Escape, Key::Backspace, Key::Backspace});
  EXPECT_TRUE(IsInReach("ToGame")) << "no to both questions stays in the menu";

  // Here Enter accepts the second question: the menu closes without a change of screen, the lives
  // fall back to 3 and the volume stays at 11.
  Press({Key::Escape, Key::Backspace, Key::Enter});
  EXPECT_FALSE(OptionMenu::isShown());
  EXPECT_FALSE(ScreenManager::isSceneChange());
  StartAgain();
  EXPECT_EQ(options().ownMachine, 3);
  EXPECT_EQ(options().bgmVolume, 11);
}

TEST_F(OptionMenuTest, TheControllerPageCountsOnlyWhenItIsApplied) {
  Tap("ToController");
  Tap("Vibration/RightArrow");
  // Leaving by Backspace drops the vibration change, since Apply was not tapped.
  Press({Key::Backspace});
  Tap("ToController");
  Tap("Reverse/RightArrow");
  // Down goes from the reverse row to the sensitivity row, and Right raises that by one step to
  // 1.1.
  Press({Key::Down, Key::Right});
  Tap("Apply");
  Tap("MainPage/Close");
  EXPECT_FALSE(options().Vibration);
  EXPECT_TRUE(options().TurnReverse);
  EXPECT_FLOAT_EQ(options().Sensitivity, 1.1F);
}

TEST_F(OptionMenuTest, ResettingEverythingRestoresTheDefaultsAndTheDevicesLanguage) {
  Tap("ToGame");
  Tap("Language/LeftArrow");
  // The menu is closed and opened again before its title is read in the chosen language.
  Press({Key::Backspace, Key::Backspace, Key::Tab});
  EXPECT_EQ(OptionMenu::Instance()->title->text, "オプション");

  // The device's language is changed after a choice was stored, so the reset has to drop that
  // choice and look at the device again. A French device ends at DefaultLanguage.
  platform.device.localeName = "fr_FR";
  AddALifeAndSomeVolume();
  Tap("ResetAll");
  Press({Key::Enter});
  ArriveAt(Screen::Main);
  EXPECT_EQ(options().language, OptionSetting::DefaultLanguage);
  EXPECT_EQ(options().ownMachine, 3);
  EXPECT_EQ(options().bgmVolume, 10);
}

TEST_F(OptionMenuTest, EachPageResetsOnlyItsOwnRowsAndOnlyOnYes) {
  AddALifeAndSomeVolume();
  Tap("ToDisplay");
  Tap("Filter/RightArrow");
  Press({Key::Backspace});
  Tap("ToController");
  Tap("Reverse/RightArrow");
  // Apply also leads back to the main page, where the loop finds its page buttons.
  Tap("Apply");

  for (const auto& [page, asked] : {std::pair("ToDisplay", "display"),
                                    {"ToSound", "sound"},
                                    {"ToGame", "game"},
                                    {"ToController", "controller"}}) {
    Tap(page);
    Tap("Reset");
    EXPECT_THAT(question(), HasSubstr(asked));
    Tap("Card/No");
    // Reset can be tapped again only if No has closed the question.
    Tap("Reset");
    Tap("Card/Yes");
    EXPECT_TRUE(IsInReach("Reset")) << "the page stays";
    Press({Key::Backspace});
    // The page is a char pointer, so the string_view makes this compare the text and not the
    // addresses.
    if (page == std::string_view("ToSound")) {
      EXPECT_EQ(options().bgmVolume, 10) << "at once";
      // The game page comes after the sound page in the loop, so its row must still hold the 4 at
      // this point.
      EXPECT_EQ(OptionMenu::Instance()->ownMachine->Value(), 4);
    }
  }
  EXPECT_EQ(OptionMenu::Instance()->filter->Index(), 0);
  EXPECT_EQ(OptionMenu::Instance()->ownMachine->Value(), 3);
  EXPECT_EQ(OptionMenu::Instance()->turnReverse->Index(), 0);

  // The controller page counts when applied, so its reset is applied before the options are read.
  Tap("ToController");
  Tap("Apply");
  Tap("MainPage/Close");
  EXPECT_FALSE(options().TurnReverse);
  EXPECT_FALSE(options().screenFileter);
  EXPECT_EQ(options().ownMachine, 3);
}

TEST_F(OptionMenuTest, TheManualTurnsItsPagesWithinItsEndsAndOpensAtTheFirst) {
  Tap("ToManual");
  // The reference is kept while the manual closes and opens again, so the strip must outlive both.
  const rt::Transform& strip = *Find<MenuOptionManual>().panelParent;
  // Three taps reach the fourth page, at -960 * 3 = -2880; the other two must change nothing.
  for (int i = 0; i < 5; ++i) Tap("Next");
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(strip.localPosition().x, -960 * 3) << "four pages, under a stopped clock";
  Press({Key::Left});
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(strip.localPosition().x, -960 * 2);

  Press({Key::Backspace});
  Tap("ToManual");
  EXPECT_FLOAT_EQ(strip.localPosition().x, 0);
  Tap("Previous");
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(strip.localPosition().x, 0);
}

TEST_F(OptionMenuTest, TheScoreResetOutlastsARestart) {
  ScoreManager::Instance()->UpdateScore(2, 3, 1, 123450);
  Tap("ResetScores");
  Press({Key::Enter});
  StartAgain();
  // After the reset the high score reads -1, and the restart shows that the stored scores went
  // too.
  EXPECT_EQ(ScoreManager::Instance()->GetHighscore(2), -1);
}

TEST_F(OptionMenuTest, ATakeOffOpensNoMenuAndGoesOn) {
  Press({Key::Escape, Key::Enter});
  ArriveAt(Screen::jiki_select);
  // Goes around Press, whose settling frames would let the take-off run on: Tab has to arrive just
  // two frames after Enter.
  platform.input.Press(Key::Enter);
  Step(2);
  Press({Key::Tab});
  EXPECT_FALSE(OptionMenu::isShown());
  ASSERT_TRUE(StepUntil(ScreenManager::isSceneChange));
  EXPECT_FALSE(OptionMenu::isShown());
}

TEST_F(OptionMenuTest, LeavingForTheTitleClosesWhatLayBelow) {
  Press({Key::Escape, Key::Enter});
  ArriveAt(Screen::jiki_select);
  ScreenManager::SetActive(false, Screen::Shop);
  Press({Key::Tab});
  Tap("ToTitle");
  ArriveAt(Screen::Main);
  // Waits well past the arrival, so that a late second change or a screen coming back would show.
  StepSeconds(3);
  EXPECT_EQ(ScreenManager::Instance->s_name, Screen::Main);
  EXPECT_FALSE(ScreenManager::GetActive(Screen::Shop));
  Tap("OpenMenu");
  EXPECT_TRUE(IsInReach("Main/Start"));
}

TEST_F(OptionMenuTest, AStartPressedAtAnyMomentOfTheReturnToTheTitleLeavesAVisibleScreen) {
  // The delays count frames from ToTitle to the press, so Enter falls at different points of the
  // return.
  for (const int delay : {2, 20, 34, 36, 38}) {
    OptionMenu::Instance()->ToTitle();
    Step(delay);
    Press({Key::Enter});
    StepSeconds(3);
    EXPECT_EQ(ScreenManager::Instance->s_name, Screen::Main) << delay;
    // A fade left active would still cover the screen, even with the right screen number.
    EXPECT_FALSE(ScreenManager::Instance->fade->object().active()) << delay;
    // Moves the title on and opens the option menu again, as the next round calls ToTitle from
    // there.
    Find<TitleManager>().Next();
    Press({Key::Tab});
  }
}

TEST_F(OptionMenuTest, TheBackgroundOpensItOnceARunningChangeHasEnded) {
  Press({Key::Escape, Key::Enter});
  ASSERT_TRUE(StepUntil(ScreenManager::isSceneChange));
  world->Pause(true);
  // The pause arrives during the change, so the menu must hold back now and open when the change
  // is over.
  EXPECT_FALSE(OptionMenu::isShown());
  ASSERT_TRUE(StepUntil(OptionMenu::isShown));
  EXPECT_EQ(ScreenManager::Instance->s_name, Screen::jiki_select);
  EXPECT_FALSE(ScreenManager::isSceneChange());
}

TEST_F(OptionMenuTest, AChoiceRowStepsForEitherPadPastTheThresholdAndForTheKeys) {
  Tap("ToDisplay");
  const MenuOptionSelect& row = *OptionMenu::Instance()->filter;
  platform.input.Connect(1);
  platform.input.Connect(2);
  const struct {
    int pad;
    float tilt;
    // A tilt of 0.9 must not step the row and 0.95 must, on either pad and to either side.
    bool steps;
  } pushes[] = {{1, 0.9F, false}, {2, -0.9F, false}, {1, 0.95F, true}, {2, -0.95F, true}};
  for (const auto& [pad, tilt, steps] : pushes) {
    const int before = row.Index();
    platform.input.Tilt(pad, rt::PadAxis::LeftX, tilt);
    Step();
    // The stick returns to rest for a frame, so the next push counts as a new one and not as a
    // held direction.
    platform.input.Tilt(pad, rt::PadAxis::LeftX, 0);
    Step();
    EXPECT_EQ(row.Index() != before, steps) << pad << " " << tilt;
  }
  // The step right and the step left have cancelled out, so the row has room for the key to move
  // it right.
  const int before = row.Index();
  Press({Key::Right});
  EXPECT_NE(row.Index(), before);
}

TEST_F(OptionMenuTest, APageOpenedByATapShowsTheHelpOfItsFirstRow) {
  Tap("ToGame");
  const std::string help = MenuOptionText::TextOf(OptionMenu::Instance()->ownMachine->windowTextKey);
  // Without this check two empty texts would pass as equal.
  EXPECT_FALSE(help.empty());
  EXPECT_EQ(OptionMenu::Instance()->windowText->text, help);
}

TEST_F(OptionMenuTest, AHeldDirectionRepeatsSlowlyAndThenFast) {
  Tap("ToGame");
  MenuOptionSelectNumber& row = *OptionMenu::Instance()->ownMachine;
  // The held stick makes 17 steps, so the row needs room above its value, or its end would cut the
  // series short.
  row.maxValue = 100;
  platform.input.Connect(2);
  platform.input.Tilt(2, rt::PadAxis::LeftX, 1);

  std::vector<int> steps;
  for (int frame = 1; frame <= 190; ++frame) {
    const int before = row.Value();
    Step();
    if (row.Value() != before) steps.push_back(frame);
  }
  // The first step is immediate, the second comes 24 frames later, the next ones every 12 frames
  // up to 181, and then every 4. The loop ends at 190, before a step at 193.
  EXPECT_THAT(steps, ElementsAre(1, 25, 37, 49, 61, 73, 85, 97, 109, 121, 133, 145, 157, 169, 181, 185, 189));
}

}  // namespace
