// Every change of screen, with every input that a player has there pressed at each frame from the change's
// decision to the end of the next screen's reveal: the keys, the pad, the HUD, and every control that a tap
// can reach on the screen being left and on the next one. While a change is under way nothing may open or
// answer: each frame must look as it does in the same change unpressed. The stage being left stands still,
// nothing of the old screen reaches the new one, and the change ends on the intended screen with nothing
// covering it.

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <sstream>

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "core/data/ScreenData.h"
#include "core/data/Scriptableobject_Screen.h"
#include "core/save/DiaManager.h"
#include "core/save/SaveUser.h"
#include "core/screens/ScreenManager.h"
#include "frontend/results/RankingManager.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "playtest/Keys.h"
#include "playtest/Play.h"
#include "playtest/Script.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Selectable.h"

namespace {

using playtest::Driver;
using playtest::ReadKey;
using playtest::RunScript;
using Screen = ScreenData::Screen;

/// One trial presses every SPACING-th frame of the change, so that each press shows what it did before the
/// next one comes, and the presses of a trial never overlap. The trials together press on every frame.
constexpr int SPACING = 4;
/// The sanitizer build runs many times slower, and a fault in memory needs no press on every frame to show:
/// there each row runs one trial, its own choice of them, so that the rows of a change share out the frames.
#ifdef __SANITIZE_ADDRESS__
constexpr bool IS_THINNED = true;
#else
constexpr bool IS_THINNED = false;
#endif
/// A row reports no more than this, since a fault tends to come back in every trial.
constexpr int MOST_FINDINGS = 3;
/// A new game on NORMAL: two spare lives, and the first continue at the table's second price.
constexpr int NEW_GAME_LIVES = 2;
constexpr int NEW_GAME_PRICE = 50;
/// Each trial of a retry buys a continue; the gems are topped up below this.
constexpr int FEWEST_GEMS = 100;
/// Sweep taps come from a finger of their own, apart from the mouse of the scripts.
constexpr int SWEEP_FINGER = 0;

// Pieces of the ways through a game. A stage's cycle starts with the craft flying.
constexpr std::string_view SCORE = "pilot on\nuntil score1 > 0\npilot off\n";
constexpr std::string_view PAUSE = "tap 0.966 0.942\nframes 45\n";
constexpr std::string_view LAST_LIFE = "hit 1\nhit 1\nhit 1\nuntil popup == 1\nframes 45\n";
/// Where the page that asks for a review may come, which it does once for each player; see RunPart.
constexpr std::string_view MAYBE_REVIEW = "# the review page\n";
constexpr std::string_view GAME_OVER_PAGE =
    "tap ContinuePopup.OnTapButtonNo\nuntil popup == 2 120\nframes 45\n# the review page\n";
constexpr std::string_view TO_TITLE_MENU = "frames 400\ntap TitleManager.Next\nframes 45\n";
/// Once a change has brought the title.
constexpr std::string_view OPEN_TITLE_MENU = "tap TitleManager.Next\nframes 45\n";
constexpr std::string_view TO_PLAYER_SELECT =
    "tap TitleMenu.OnClickStart\nuntil screen == 3 600\nuntil held == 0 600\nframes 30\n";
constexpr std::string_view TAKE_OFF =
    "tap JikiSelectManager.OnTapCraft hokum\nframes 30\ntap JikiSelectManager.OnTapStandupButton false\n"
    "until flying1 == 1 1200\n";
constexpr std::string_view ONE_STAGE_GAME = "only submergence_city\nstart hokum\n";
/// Once a change is decided, until the new screen has settled as a player would see it.
constexpr std::string_view CHANGE = "until held == 1 600\nuntil held == 0 1500\nframes 30\n";
constexpr std::string_view TO_TITLE = "until screen == 2 2400\nuntil held == 0 600\nframes 45\n";
/// A game that has just begun, and whose pause menu answers.
constexpr std::string_view FRESH = "expect score1 == 0\nexpect lives1 == 2\nexpect price == 50\n";
constexpr std::string_view PAUSE_ANSWERS =
    "tap 0.966 0.942\nframes 45\nexpect paused == 1\ntap PauseMenu.OnClickContinue\nuntil paused == 0 120\n";
constexpr std::string_view TITLE_FROM_THE_STAGE =
    "tap 0.966 0.942\nframes 45\ntap PauseMenu.OnClickMenu\nframes 45\ntap ConfirmSceneManager.ClickYes\n";
constexpr std::string_view RETRY =
    "tap 0.966 0.942\nframes 45\ntap PauseMenu.OnClickRetry\nframes 45\ntap ConfirmSceneManager.ClickYes\n"
    "until held == 1 600\nuntil held == 0 1500\nuntil flying1 == 1 900\n";
/// From a one-stage game to the ending's last page, which waits for a press.
constexpr std::string_view TO_THE_ENDS_PAGE =
    "call StageManager.OnCallClear\nuntil screen == 101 1500\nuntil held == 0 600\nframes 2400\n";
constexpr std::string_view TO_THE_RANKING =
    "tap ContinuePopup.CloseUI\nuntil screen == 201 1500\nuntil held == 0 600\nframes 30\n";

// The controls that a tap can reach, by the last name of their path.
using Controls = std::vector<std::string_view>;
const Controls TITLE = {"OpenMenu"};
const Controls TITLE_MENU = {"Leave",  "Quit",     "Reward",   "Bonus",  "Shop",    "Easy",
                             "Normal", "Hard",     "VeryHard", "Start",  "Ranking", "HowTo",
                             "Name",   "Handling", "Settings", "Options"};
const Controls PLAYER_SELECT = {"Back", "Comanche", "Apache", "Hokum", "Start", "FullPower"};
const Controls OPTION_MENU = {"ToDisplay",   "ToSound",  "ToGame",  "ToController", "ToManual",
                              "ResetScores", "ResetAll", "ToTitle", "Close",        "Leave"};
const Controls GAME_OVER = {"AdvertForStages", "Retry", "Title", "Next"};
const Controls CONFIRM = {"Yes", "No"};
const Controls RANKING = {"Leave"};
const Controls ENDING = {};

/// On the title's menu the back key and the option menu's keys are read before a confirm in the same frame,
/// and a move of the selection comes before it.
const std::vector<std::string_view> TITLE_MENU_RIVALS = {"Escape", "A",    "PadBack", "Tab",  "PadStart",
                                                         "Up",     "Down", "Left",    "Right"};

std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (const std::string_view piece : pieces) text += piece;
  return text;
}

/// One change of screen, as a cycle that ends where it began, so that trials can follow one another.
struct Change {
  const char* name;
  std::string setup;  ///< From the launch to the cycle's beginning.
  std::string lead;   ///< To the brink of the decision.
  /// What decides the change; the game may take some frames more to decide it, or none is needed.
  std::string decision;
  int screen;  ///< Where it leads.
  /// From there back to the cycle's beginning, checking what a player would. Without one, the game starts
  /// again on the same data.
  std::string onward;
  Controls leaving = {};  ///< In reach at the brink of the decision.
  Controls next = {};     ///< In reach once the change has ended.
  bool isTitles = false;  ///< It leads to the title, where the menu's tiles lie under its prompt.
  bool isNextStage = false;
  /// Inputs that answer the screen with a way out of their own. Pressed in the frame of the decision they
  /// race it, and whichever the frame reads first leads, so that frame is left out for them.
  std::vector<std::string_view> rivals = {};
  bool isVeryHardOpen = false;  ///< As after a clear on HARD.
  bool isRanked = false;        ///< The game's score must take a place in the ranking.
};

const std::vector<Change>& Changes() {
  static const std::string backToTheTitleMenu =
      Join({TAKE_OFF, FRESH, PAUSE_ANSWERS, TITLE_FROM_THE_STAGE, TO_TITLE, OPEN_TITLE_MENU});
  static const std::vector<Change> changes = {
      {.name = "StartOnTheTitle",
       .setup = Join({TO_TITLE_MENU}),
       .decision = "tap TitleMenu.OnClickStart",
       .screen = Screen::jiki_select,
       .onward = backToTheTitleMenu,
       .leaving = TITLE_MENU,
       .next = PLAYER_SELECT},
      {.name = "StartByEnter",
       .setup = Join({TO_TITLE_MENU}),
       .decision = "key Enter",
       .screen = Screen::jiki_select,
       .onward = backToTheTitleMenu,
       .leaving = TITLE_MENU,
       .next = PLAYER_SELECT,
       .rivals = TITLE_MENU_RIVALS},
      {.name = "StartByPadA",
       .setup = Join({TO_TITLE_MENU}),
       .decision = "pad 1 A",
       .screen = Screen::jiki_select,
       .onward = backToTheTitleMenu,
       .leaving = TITLE_MENU,
       .next = PLAYER_SELECT,
       .rivals = TITLE_MENU_RIVALS},
      {.name = "TakeOff",
       .setup = Join({TO_TITLE_MENU, TO_PLAYER_SELECT}),
       .lead = "tap JikiSelectManager.OnTapCraft hokum\nframes 30\n",
       .decision = "tap JikiSelectManager.OnTapStandupButton false",
       .screen = Screen::Stage,
       .onward = Join({"until flying1 == 1 900\n", FRESH, PAUSE_ANSWERS, SCORE, LAST_LIFE, GAME_OVER_PAGE,
                       "tap ContinuePopup.Retry\nuntil screen == 3 1500\nuntil held == 0 600\nframes 30\n"}),
       .leaving = PLAYER_SELECT},
      {.name = "BackKeyOnPlayerSelect",
       .setup = Join({TO_TITLE_MENU, TO_PLAYER_SELECT}),
       .decision = "key Escape",
       .screen = Screen::Main,
       .onward = Join({OPEN_TITLE_MENU, TO_PLAYER_SELECT}),
       .leaving = PLAYER_SELECT,
       .next = TITLE,
       .isTitles = true},
      {.name = "BackButtonOnPlayerSelect",
       .setup = Join({TO_TITLE_MENU, TO_PLAYER_SELECT}),
       .decision = "tap JikiSelectManager.AndroidBack",
       .screen = Screen::Main,
       .onward = Join({OPEN_TITLE_MENU, TO_PLAYER_SELECT}),
       .leaving = PLAYER_SELECT,
       .next = TITLE,
       .isTitles = true},
      {.name = "RetryFromThePauseMenu",
       .setup = "start hokum\n",
       .lead = Join({SCORE, LAST_LIFE, "tap ContinuePopup.OnTapButtonYes\nuntil flying1 == 1\n", PAUSE,
                     "tap PauseMenu.OnClickRetry\nframes 45\n"}),
       .decision = "tap ConfirmSceneManager.ClickYes",
       .screen = Screen::Stage,
       .onward = Join({"until flying1 == 1 900\n", FRESH, PAUSE_ANSWERS}),
       .leaving = CONFIRM},
      {.name = "TitleFromThePauseMenu",
       .setup = "start hokum\n",
       .lead = Join({SCORE, PAUSE, "tap PauseMenu.OnClickMenu\nframes 45\n"}),
       .decision = "tap ConfirmSceneManager.ClickYes",
       .screen = Screen::Main,
       .onward = Join({"start hokum\n", FRESH, PAUSE_ANSWERS}),
       .leaving = CONFIRM,
       .next = TITLE,
       .isTitles = true},
      {.name = "RetryFromTheGameOverPage",
       .setup = "start hokum\n",
       .lead = Join({SCORE, LAST_LIFE, GAME_OVER_PAGE}),
       .decision = "tap ContinuePopup.Retry",
       .screen = Screen::jiki_select,
       .onward = Join({TAKE_OFF, FRESH, PAUSE_ANSWERS}),
       .leaving = GAME_OVER,
       .next = PLAYER_SELECT},
      {.name = "GiveUpOnTheGameOverPage",
       .setup = "start hokum\n",
       .lead = Join({SCORE, LAST_LIFE, GAME_OVER_PAGE}),
       .decision = "tap ContinuePopup.ReturnTitle",
       .screen = Screen::Main,
       .onward = Join({"start hokum\n", FRESH, PAUSE_ANSWERS}),
       .leaving = GAME_OVER,
       .next = TITLE,
       .isTitles = true},
      {.name = "BackKeyOnTheResultPage",
       .setup = "start hokum\n",
       .lead = Join({SCORE, LAST_LIFE, GAME_OVER_PAGE}),
       .decision = "key Escape",
       .screen = Screen::Main,
       .onward = Join({"start hokum\n", FRESH, PAUSE_ANSWERS}),
       .leaving = GAME_OVER,
       .next = TITLE,
       .isTitles = true,
       .rivals = {"Enter", "PadA"}},
      {.name = "NextOnTheGameOverPage",
       .setup = "start hokum\n",
       .lead = Join({SCORE, LAST_LIFE, GAME_OVER_PAGE}),
       .decision = "tap ContinuePopup.CloseUI",
       .screen = Screen::Ranking,
       .onward = Join({TO_TITLE, "start hokum\n", FRESH, PAUSE_ANSWERS}),
       .leaving = GAME_OVER,
       .next = RANKING,
       .isRanked = true},
      {.name = "RankingToTheTitle",
       .setup = "start hokum\n",
       .lead = Join({SCORE, LAST_LIFE, GAME_OVER_PAGE, TO_THE_RANKING}),
       .decision = "key Enter",
       .screen = Screen::Main,
       .onward = Join({"start hokum\n", FRESH, PAUSE_ANSWERS}),
       .leaving = RANKING,
       .next = TITLE,
       .isTitles = true,
       .isRanked = true},
      {.name = "TitleFromTheOptionMenu",
       .setup = "start hokum\n",
       .lead = Join({SCORE, "key Tab\nframes 45\n"}),
       .decision = "tap OptionMenu.ToTitle",
       .screen = Screen::Main,
       .onward = Join({"start hokum\n", FRESH, PAUSE_ANSWERS}),
       .leaving = OPTION_MENU,
       .next = TITLE,
       .isTitles = true},
      {.name = "OptionMenuToTheTitleFromTheTitle",
       .setup = Join({TO_TITLE_MENU}),
       .lead = "key Tab\nframes 45\n",
       .decision = "tap OptionMenu.ToTitle",
       .screen = Screen::Main,
       .onward = Join({OPEN_TITLE_MENU}),
       .leaving = OPTION_MENU,
       .next = TITLE,
       .isTitles = true},
      {.name = "OptionMenuToTheTitleFromPlayerSelect",
       .setup = Join({TO_TITLE_MENU, TO_PLAYER_SELECT}),
       .lead = "key Tab\nframes 45\n",
       .decision = "tap OptionMenu.ToTitle",
       .screen = Screen::Main,
       .onward = Join({OPEN_TITLE_MENU, TO_PLAYER_SELECT}),
       .leaving = OPTION_MENU,
       .next = TITLE,
       .isTitles = true},
      {.name = "OptionMenuToTheTitleFromTheRanking",
       .setup = "start hokum\n",
       .lead = Join({SCORE, LAST_LIFE, GAME_OVER_PAGE, TO_THE_RANKING, "key Tab\nframes 45\n"}),
       .decision = "tap OptionMenu.ToTitle",
       .screen = Screen::Main,
       .onward = Join({"start hokum\n", FRESH, PAUSE_ANSWERS}),
       .leaving = OPTION_MENU,
       .next = TITLE,
       .isTitles = true,
       .isRanked = true},
      {.name = "ClearToTheNextStage",
       .setup = "start hokum\n",
       .lead = Join({SCORE}),
       .decision = "call StageManager.OnCallClear",
       .screen = Screen::Stage,
       .onward = Join({"until flying1 == 1 900\n", PAUSE_ANSWERS, RETRY}),
       .isNextStage = true},
      {.name = "ClearFlownToTheNextStage",
       .setup = "start hokum\n",
       .lead = "pilot on\nuntil flying1 == 0 20000\n",
       .screen = Screen::Stage,
       .onward = Join({"pilot off\nuntil flying1 == 1 900\n", PAUSE_ANSWERS, RETRY}),
       .isNextStage = true},
      {.name = "ClearToTheEnding",
       .setup = Join({TO_TITLE_MENU, TO_PLAYER_SELECT, ONE_STAGE_GAME}),
       .lead = Join({SCORE}),
       .decision = "call StageManager.OnCallClear",
       .screen = Screen::Ending,
       .next = ENDING},
      {.name = "EndingToTheNextLoop",
       .setup = Join({TO_TITLE_MENU, TO_PLAYER_SELECT, ONE_STAGE_GAME}),
       .lead = Join({TO_THE_ENDS_PAGE}),
       .decision = "key Enter",
       .screen = Screen::jiki_select,
       // Back to the title, for the difficulty that the next loop has raised.
       .onward = Join({"key Escape\n", TO_TITLE, OPEN_TITLE_MENU,
                       "tap TitleMenu.SelectDifficulty 2\nframes 10\n", TO_PLAYER_SELECT, ONE_STAGE_GAME}),
       .leaving = ENDING,
       .next = PLAYER_SELECT},
      {.name = "EndingToTheTitle",
       .setup = Join({TO_TITLE_MENU, "tap TitleMenu.SelectDifficulty 6\nframes 10\n", TO_PLAYER_SELECT,
                      ONE_STAGE_GAME}),
       .lead = Join({TO_THE_ENDS_PAGE}),
       .decision = "key Enter",
       .screen = Screen::Main,
       .onward = Join({OPEN_TITLE_MENU, TO_PLAYER_SELECT, ONE_STAGE_GAME}),
       .leaving = ENDING,
       .next = TITLE,
       .isTitles = true,
       .isVeryHardOpen = true},
  };
  return changes;
}

/// Where a control is found: on the screen being left, just before the decision, or on the next one, once the
/// change has ended.
enum class Side { Leaving, Next };

/// Something that a player does.
struct Input {
  enum class Kind { Tap, Key, Pad, App, Control };

  std::string name;
  Kind kind;
  rt::Vec2 place = {};  ///< Fractions of the screen, from the bottom left.
  rt::Key key = rt::Key::None;
  rt::PadButton button = rt::PadButton::None;
  bool isTitles = false;  ///< Only for the changes to the title.
  Side side = Side::Leaving;
  std::string_view control = {};

  /// A control is tapped where it was found, at `pixel`.
  void Send(Driver& driver, rt::Vec2 pixel) const {
    switch (kind) {
      case Kind::Tap: return driver.platform.input.Tap(driver.ToPixels(place), SWEEP_FINGER);
      case Kind::Control: return driver.platform.input.Tap(pixel, SWEEP_FINGER);
      case Kind::Key: return driver.platform.input.Press(key);
      case Kind::Pad: return driver.platform.input.Press(1, button);
      case Kind::App: return driver.Pause(true);
    }
  }
};

using Kind = Input::Kind;

Input KeyInput(const char* name, rt::Key key) { return {.name = name, .kind = Kind::Key, .key = key}; }
Input PadInput(const char* name, rt::PadButton button) {
  return {.name = name, .kind = Kind::Pad, .button = button};
}
Input TapInput(const char* name, rt::Vec2 place, bool isTitles = false) {
  return {.name = name, .kind = Kind::Tap, .place = place, .isTitles = isTitles};
}

/// Inputs for every change, and the title's tiles for the changes to the title, tapped where they lie under
/// its prompt.
const std::vector<Input>& CommonInputs() {
  static const std::vector<Input> inputs = {
      TapInput("PauseButton", {0.966F, 0.942F}),
      KeyInput("Escape", rt::Key::Escape),
      KeyInput("Tab", rt::Key::Tab),
      KeyInput("Backspace", rt::Key::Backspace),
      KeyInput("Enter", rt::Key::Enter),
      KeyInput("A", rt::Key::A),
      KeyInput("Up", rt::Key::Up),
      KeyInput("Down", rt::Key::Down),
      KeyInput("Left", rt::Key::Left),
      KeyInput("Right", rt::Key::Right),
      PadInput("PadStart", rt::PadButton::Start),
      PadInput("PadBack", rt::PadButton::Back),
      PadInput("PadA", rt::PadButton::A),
      PadInput("PadB", rt::PadButton::B),
      PadInput("PadX", rt::PadButton::X),
      PadInput("PadY", rt::PadButton::Y),
      TapInput("HudPanel", {0.11F, 0.95F}),
      {.name = "AppPause", .kind = Kind::App},
      TapInput("TitleBonus", {0.723F, 0.947F}, true),
      TapInput("TitleName", {0.1F, 0.106F}, true),
      TapInput("TitleQuit", {0.08F, 0.947F}, true),
      TapInput("TitleRanking", {0.5F, 0.106F}, true),
      TapInput("TitleSettings", {0.9F, 0.186F}, true),
      TapInput("TitleShop", {0.966F, 0.947F}, true),
  };
  return inputs;
}

Input ControlInput(Side side, std::string_view control) {
  return {.name = fmt::format("Tap{}{}", side == Side::Next ? "Next" : "", control),
          .kind = Kind::Control,
          .side = side,
          .control = control};
}

/// The first frame of each phase, counted from the start of the decision.
struct Phases {
  int decision = -1;  ///< The change is under way.
  int start = -1;     ///< It is accepted, and runs.
  int unload = -1;    ///< The old screen has gone: nothing is on the back-key stack.
  int reveal = -1;    ///< The new screen is on it.
  int end = -1;       ///< The change is over.

  bool operator==(const Phases&) const = default;
};

std::string Describe(const Phases& phases) {
  return fmt::format("decision {}, start {}, unload {}, reveal {}, end {}", phases.decision, phases.start,
                     phases.unload, phases.reveal, phases.end);
}

/// A frame of a change to press in, and how it is named in a finding.
struct Press {
  int frame;  ///< From the start of the decision.
  std::string name;
};

/// The keys that show what a player sees. A press during a change may not alter any of them.
constexpr std::array<std::string_view, 12> WATCHED = {"paused",   "options", "dialog", "popup",
                                                      "overlays", "panel1",  "panel2", "held",
                                                      "changing", "cover",   "top",    "screen"};

/// Each stage has a screen of its own, and the order of the stages is drawn for each game.
double Watched(std::string_view key) {
  const double value = ReadKey(key);
  if (key != "top" || !ScreenManager::Instance || !ScreenManager::Instance->screenData) return value;
  const auto record = ScreenManager::Instance->screenData->SelectScreenData(static_cast<int>(value));
  return record && record->type == ScreenData::ScreenType::STAGE ? Screen::Stage : value;
}

/// A control that a tap can reach, by its path, and where.
std::string Reachable(const rt::ReachableControl& reachable) {
  return fmt::format("{} at {:.0f} {:.0f}", reachable.control->object().path(), reachable.point.x,
                     reachable.point.y);
}

std::vector<std::string> InReach() {
  std::vector<std::string> reach;
  for (const rt::ReachableControl& reachable : rt::EventSystem::ReachableControls())
    reach.push_back(Reachable(reachable));
  std::ranges::sort(reach);
  return reach;
}

/// What a player sees after a frame.
struct View {
  std::array<double, WATCHED.size()> keys;
  double gems;  ///< Gained since the decision began.
  std::vector<std::string> reach;
};
using Trace = std::vector<View>;

/// The first few controls of a list, by the last two names of their paths.
std::string Some(const std::vector<std::string>& reach) {
  constexpr std::size_t MOST_NAMED = 3;
  std::vector<std::string> names;
  for (const std::string& control : reach | std::views::take(MOST_NAMED)) {
    const std::string path = control.substr(0, control.find(" at "));
    const std::size_t last = path.rfind('/');
    names.push_back(last == 0 || last == std::string::npos ? path
                                                           : path.substr(path.rfind('/', last - 1) + 1));
  }
  std::string text = fmt::format("{}", fmt::join(names, ", "));
  if (reach.size() > MOST_NAMED) text += fmt::format(" and {} more", reach.size() - MOST_NAMED);
  return text;
}

/// Names what a tap reaches that it does not unpressed, and the other way round.
std::string Difference(const std::vector<std::string>& now, const std::vector<std::string>& unpressed) {
  std::vector<std::string> more;
  std::vector<std::string> fewer;
  std::ranges::set_difference(now, unpressed, std::back_inserter(more));
  std::ranges::set_difference(unpressed, now, std::back_inserter(fewer));
  std::string text = "a tap reaches";
  if (!more.empty()) text += fmt::format(" {}", Some(more));
  if (!more.empty() && !fewer.empty()) text += " and";
  if (!fewer.empty()) text += fmt::format(" no longer {}", Some(fewer));
  return text + ", unlike unpressed";
}

/// Presses the input at the chosen frames of a change, finds its phases, and notes the first frame that looks
/// other than the same change unpressed, or in which the stage being left scores.
class ChangeWatch : public playtest::Agent {
 public:
  void Arm(std::int64_t startFrame, const Input* pressed, rt::Vec2 pixel, std::vector<Press> chosen,
           const Trace* unpressed, int unpressedDecision) {
    start = startFrame;
    decisionOfReference = unpressedDecision;
    input = pressed;
    place = pixel;
    presses = std::move(chosen);
    reference = unpressed;
    phases = {};
    trace.clear();
    finding.clear();
    lastPress = nullptr;
    gemsAtStart = ReadKey("gems");
    scoreAfterDecision = ReadKey("score1");
    isArmed = true;
  }

  void Disarm() { isArmed = false; }

  void BeforeFrame(Driver& driver) override {
    if (std::exchange(isAppPaused, false)) driver.Pause(false);
    if (!isArmed || !input) return;
    const auto frame = static_cast<int>(driver.report.frames + 1 - start);
    for (const Press& press : presses) {
      // The application pauses between frames: after the frame it is aimed at, before the next.
      if (press.frame + (input->kind == Kind::App ? 1 : 0) != frame) continue;
      input->Send(driver, place);
      isAppPaused = input->kind == Kind::App;
      lastPress = &press;
    }
  }

  void AfterFrame(Driver& driver) override {
    const auto frame = static_cast<int>(driver.report.frames - start);
    if (!isArmed || frame < 1) return;
    const bool isHeld = ReadKey("held") != 0;
    const double top = ReadKey("top");
    if (phases.decision < 0 && isHeld) phases.decision = frame;
    if (phases.start < 0 && ReadKey("changing") != 0) phases.start = frame;
    if (phases.start >= 0 && phases.unload < 0 && top == 0) phases.unload = frame;
    if (phases.unload >= 0 && phases.reveal < 0 && top != 0) phases.reveal = frame;
    if (phases.decision >= 0 && phases.end < 0 && !isHeld) phases.end = frame;

    View& now = trace.emplace_back();
    std::ranges::transform(WATCHED, now.keys.begin(), Watched);
    now.gems = ReadKey("gems") - gemsAtStart;
    now.reach = InReach();
    const auto index = static_cast<std::size_t>(frame - 1);
    // Before the decision nothing is pressed, and what a player does not see may differ between cycles.
    if (reference && frame >= decisionOfReference && index < reference->size()) {
      const View& unpressed = (*reference)[index];
      for (std::size_t i = 0; i < now.keys.size(); ++i) {
        if (now.keys[i] != unpressed.keys[i])
          Note(frame,
               fmt::format("{} is {}, where unpressed it is {}", WATCHED[i], now.keys[i], unpressed.keys[i]));
      }
      if (now.gems != unpressed.gems)
        Note(frame, fmt::format("{} gems came, where unpressed {} did", now.gems, unpressed.gems));
      if (now.reach != unpressed.reach) Note(frame, Difference(now.reach, unpressed.reach));
    }
    // The stage plays the whole frame of the decision, and after it no more. A new game starts at no score.
    const double score = ReadKey("score1");
    if (phases.decision >= 0 && frame > phases.decision && score > scoreAfterDecision)
      Note(frame, fmt::format("the stage being left scored {}", score - scoreAfterDecision));
    scoreAfterDecision = score;
  }

  Phases phases;
  Trace trace;
  std::string finding;  ///< The first fault seen, or empty.

 private:
  void Note(int frame, std::string fault) {
    if (!finding.empty()) return;
    finding = fmt::format("{} in frame {}", fault, frame);
    if (lastPress) finding += fmt::format(", the last press before it at {}", lastPress->name);
  }

  bool isArmed = false;
  std::int64_t start = 0;
  const Input* input = nullptr;
  rt::Vec2 place;
  std::vector<Press> presses;
  const Press* lastPress = nullptr;
  const Trace* reference = nullptr;
  int decisionOfReference = 0;
  bool isAppPaused = false;
  double gemsAtStart = 0;
  double scoreAfterDecision = 0;
};

/// Every frame from the decision to the end of the reveal, named by the last phase that has begun. The
/// application is paused in the frame after the one aimed at, so its last frame would come once the change is
/// over.
std::vector<Press> FramesOfTheChange(const Phases& phases, bool isRival, bool isAppPause) {
  std::vector<Press> presses;
  for (int frame = phases.decision + (isRival ? 1 : 0); frame < phases.end - (isAppPause ? 1 : 0); ++frame) {
    std::string_view phase = "decision";
    int since = phases.decision;
    for (const auto& [name, first] : {std::pair{"start", phases.start}, std::pair{"unload", phases.unload},
                                      std::pair{"reveal", phases.reveal}}) {
      if (first >= 0 && frame >= first) {
        phase = name;
        since = first;
      }
    }
    std::string name = fmt::format("{}+{}", phase, frame - since);
    if (phase != "decision") name += fmt::format(" (decision+{})", frame - phases.decision);
    presses.push_back({frame, std::move(name)});
  }
  return presses;
}

struct Row {
  const Change* change;
  Input input;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.change->name << " with " << row.input.name; }

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Change& change : Changes()) {
    for (const Input& input : CommonInputs()) {
      if (!input.isTitles || change.isTitles) rows.push_back({&change, input});
    }
    for (const std::string_view control : change.leaving)
      rows.push_back({&change, ControlInput(Side::Leaving, control)});
    for (const std::string_view control : change.next)
      rows.push_back({&change, ControlInput(Side::Next, control)});
  }
  return rows;
}

/// Runs a script, answering the review page where it may come, and says in which part it failed.
void RunPart(Driver& driver, std::string_view part, std::string_view script) {
  try {
    for (std::size_t from = 0; from < script.size();) {
      const std::size_t mark = std::min(script.find(MAYBE_REVIEW, from), script.size());
      RunScript(driver, script.substr(from, mark - from));
      if (mark < script.size() && ReadKey("top") == Screen::Review)
        RunScript(driver, "tap ReviewManager.AndroidBack\nframes 45");
      from = mark + MAYBE_REVIEW.size();
    }
  } catch (const std::exception& failure) {
    throw playtest::Failure("{}, {}", part, failure.what());
  }
}

/// A control in reach, as it was found.
struct Spot {
  std::string path;
  rt::Vec2 point;
};

std::vector<Spot> SpotsInReach() {
  std::vector<Spot> spots;
  for (const rt::ReachableControl& reachable : rt::EventSystem::ReachableControls())
    spots.push_back({reachable.control->object().path(), reachable.point});
  return spots;
}

/// What one pass of a change saw.
struct Pass {
  Phases phases;
  Trace trace;
};

/// The place of the control whose path ends in `name`.
std::string LastName(const Spot& spot) { return spot.path.substr(spot.path.rfind('/') + 1); }

std::optional<rt::Vec2> PlaceOf(std::string_view name, const std::vector<Spot>& spots) {
  for (const Spot& spot : spots) {
    if (LastName(spot) == name) return spot.point;
  }
  return std::nullopt;
}

void Begin(Driver& driver, const Change& change) {
  driver.Launch();
  RunScript(driver, "pad 1 connect");
  if (change.isVeryHardOpen) {
    RunScript(driver, "until screen == 2 600");
    SaveUser::LockVeryhard(0);
  }
  RunScript(driver, change.setup);
}

/// One pass of the cycle, pressing at `presses`. Answers the fault that it found, or an empty string.
std::string Cycle(Driver& driver, const Change& change, const Input* input, rt::Vec2 pixel,
                  const std::vector<Press>& presses, Pass& pass, const Pass* unpressed,
                  std::vector<Spot>* leaving = nullptr, std::vector<Spot>* next = nullptr) {
  // Each retry pays for a continue.
  if (DiaManager::GetDia() < FEWEST_GEMS) DiaManager::AddDia(SaveUser::DEFAULT_DIA_NUM);
  // The scores of earlier trials would keep a later one out of the ranking.
  if (change.isRanked) RankingManager::ResetRanking();
  RunPart(driver, "on the way", change.lead);
  if (leaving) *leaving = SpotsInReach();
  const double stage = ReadKey("stage");
  ChangeWatch& watch = driver.agent<ChangeWatch>();
  watch.Arm(driver.report.frames, input, pixel, presses, unpressed ? &unpressed->trace : nullptr,
            unpressed ? unpressed->phases.decision : 0);
  try {
    RunPart(driver, "in the change", Join({change.decision, "\n", CHANGE}));
  } catch (const std::exception&) {
    watch.Disarm();
    pass.phases = watch.phases;
    pass.trace = watch.trace;
    // What the watch saw explains a change that does not end.
    if (!watch.finding.empty()) return watch.finding;
    throw;
  }
  watch.Disarm();
  pass.phases = watch.phases;
  pass.trace = watch.trace;
  if (next) *next = SpotsInReach();

  std::vector<std::string> after;
  const auto expect = [&](std::string_view key, double wanted) {
    if (const double value = ReadKey(key); value != wanted)
      after.push_back(fmt::format("{} is {}, not {}", key, value, wanted));
  };
  expect("held", 0);
  expect("screen", change.screen);
  if (change.isNextStage) expect("stage", stage + 1);
  for (const std::string_view key : {"paused", "options", "dialog", "popup", "overlays"}) expect(key, 0);
  if (ReadKey("top") >= Screen::Ranking && ReadKey("top") != change.screen)
    after.push_back(fmt::format("page {} is open", ReadKey("top")));
  expect("timeScale", 1);
  // Once no change is under way nothing may cover the screen, least of all controls that still answer.
  if (const double cover = ReadKey("cover"); cover > 0)
    after.push_back(fmt::format("the screen stays covered ({:.0f}%) over {} live controls", cover,
                                rt::EventSystem::ReachableControls().size()));
  if (!after.empty()) {
    const std::string fault = fmt::format("after the change, {}", fmt::join(after, ", "));
    return watch.finding.empty() ? fault : fmt::format("{}; {}", watch.finding, fault);
  }
  if (!watch.finding.empty()) return watch.finding;
  if (change.onward.empty()) {
    driver.RenewWorld();
    Begin(driver, change);
  } else {
    RunPart(driver, "on the way on", change.onward);
  }
  return {};
}

std::string Attempt(Driver& driver, const Change& change, const Input* input, rt::Vec2 pixel,
                    const std::vector<Press>& presses, Pass& pass, const Pass* unpressed,
                    std::vector<Spot>* leaving = nullptr, std::vector<Spot>* next = nullptr) {
  try {
    return Cycle(driver, change, input, pixel, presses, pass, unpressed, leaving, next);
  } catch (const std::exception& failure) {
    return failure.what();
  }
}

class ChangeSweepTest : public testing::TestWithParam<Row> {
 protected:
  void Sweep(Driver& driver) {
    const Change& change = *GetParam().change;
    const Input& input = GetParam().input;
    const std::string row = fmt::format("{} with {}", change.name, input.name);
    int findings = 0;
    // After a fault the game is wherever it was left, so it starts again.
    const auto report = [&](std::string_view pressed, const std::string& fault) {
      ADD_FAILURE() << row << ", " << pressed << ": " << fault;
      driver.RenewWorld();
      Begin(driver, change);
      return ++findings < MOST_FINDINGS;
    };
    Begin(driver, change);

    Pass unpressed;
    std::vector<Spot> leaving;
    std::vector<Spot> next;
    const std::string fault = Attempt(driver, change, nullptr, {}, {}, unpressed, nullptr, &leaving, &next);
    if (!fault.empty()) {
      report("unpressed", fault);
      return;
    }
    rt::Vec2 pixel;
    if (input.kind == Kind::Control) {
      const std::optional<rt::Vec2> place = PlaceOf(input.control, input.side == Side::Next ? next : leaving);
      if (!place) {
        ADD_FAILURE() << row << ": no control " << input.control << " is in reach";
        return;
      }
      pixel = *place;
    }

    const bool isRival = std::ranges::count(change.rivals, std::string_view(input.name)) > 0;
    const std::vector<Press> frames = FramesOfTheChange(unpressed.phases, isRival, input.kind == Kind::App);
    const auto onlyTrial = static_cast<int>(std::hash<std::string>()(row) % SPACING);
    for (int trial = 0; trial < SPACING; ++trial) {
      if (IS_THINNED && trial != onlyTrial) continue;
      std::vector<Press> presses;
      for (std::size_t i = trial; i < frames.size(); i += SPACING) presses.push_back(frames[i]);
      if (presses.empty()) continue;
      Pass pass;
      std::string found = Attempt(driver, change, &input, pixel, presses, pass, &unpressed);
      if (found.empty() && pass.phases != unpressed.phases)
        found = fmt::format("the change went {} where unpressed it went {}", Describe(pass.phases),
                            Describe(unpressed.phases));
      if (found.empty()) continue;
      const std::string pressed = fmt::format("pressed at every {}th frame from {} to {}", SPACING,
                                              presses.front().name, presses.back().name);
      if (!report(pressed, found)) return;
    }
  }
};

TEST_P(ChangeSweepTest, NothingAnswersAndTheIntendedScreenComes) {
  const playtest::Report report = Play([this](Driver& driver) { Sweep(driver); });
  EXPECT_THAT(report.errors, testing::IsEmpty())
      << GetParam().change->name << " with " << GetParam().input.name;
}
INSTANTIATE_TEST_SUITE_P(, ChangeSweepTest, testing::ValuesIn(Rows()), [](const auto& info) {
  return fmt::format("{}_{}", info.param.change->name, info.param.input.name);
});

/// The sweep taps every control in reach on either side of each change, so its lists must keep up.
class SweptControlsTest : public testing::TestWithParam<const Change*> {};

TEST_P(SweptControlsTest, AreAllThatATapCanReach) {
  const Change& change = *GetParam();
  const auto names = [](const std::vector<Spot>& spots) {
    std::vector<std::string> found;
    for (const Spot& spot : spots) {
      const std::string name = LastName(spot);
      // The common inputs tap the HUD.
      if (std::ranges::none_of(CommonInputs(), [&](const Input& input) { return input.name == name; }))
        found.push_back(name);
    }
    return found;
  };
  const auto listed = [](const Controls& controls) {
    return std::vector<std::string>(controls.begin(), controls.end());
  };
  const playtest::Report report = Play([&](Driver& driver) {
    Begin(driver, change);
    Pass pass;
    std::vector<Spot> leaving;
    std::vector<Spot> next;
    const std::string fault = Attempt(driver, change, nullptr, {}, {}, pass, nullptr, &leaving, &next);
    EXPECT_EQ(fault, "");
    EXPECT_THAT(names(leaving), testing::UnorderedElementsAreArray(listed(change.leaving))) << "leaving";
    EXPECT_THAT(names(next), testing::UnorderedElementsAreArray(listed(change.next))) << "next";
  });
  EXPECT_THAT(report.errors, testing::IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(, SweptControlsTest, testing::ValuesIn([] {
                           std::vector<const Change*> changes;
                           for (const Change& change : Changes()) changes.push_back(&change);
                           return changes;
                         }()),
                         [](const auto& info) { return std::string(info.param->name); });

}  // namespace
