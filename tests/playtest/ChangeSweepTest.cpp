// Every change of screen, with every input that opens something pressed at each frame around the change's
// phases: its decision, its start, the old screen's unload and the new one's reveal. While a change runs
// nothing may open, the stage being left stands still, and nothing of the old screen reaches the new one.

#include <algorithm>
#include <array>
#include <map>
#include <sstream>

#include <gmock/gmock.h>

#include "core/data/ScreenData.h"
#include "core/save/DiaManager.h"
#include "core/save/SaveUser.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "playtest/Keys.h"
#include "playtest/Play.h"
#include "playtest/Script.h"

namespace {

using playtest::Driver;
using playtest::ReadKey;
using playtest::RunScript;
using Screen = ScreenData::Screen;

/// Frames on either side of each phase's first frame; the decision's window only follows it.
constexpr int WINDOW = 3;
/// One trial presses every SPACING-th frame of the windows, so that each press shows what it did before the
/// next one comes, and the presses of a trial never overlap.
constexpr int SPACING = 5;
/// A row reports no more than this, since a fault tends to come back in every trial.
constexpr int MOST_FINDINGS = 3;
/// A new game on NORMAL: two spare lives, and the first continue at the table's second price.
constexpr int NEW_GAME_LIVES = 2;
constexpr int NEW_GAME_PRICE = 50;
/// Each trial of a retry buys a continue; the gems are topped up below this.
constexpr int FEWEST_GEMS = 100;

// Pieces of the ways through a game. A stage's cycle starts with the craft flying.
constexpr std::string_view SCORE = "pilot on\nuntil score1 > 0\npilot off\n";
constexpr std::string_view PAUSE = "tap 0.966 0.942\nframes 45\n";
constexpr std::string_view LAST_LIFE = "hit 1\nhit 1\nhit 1\nuntil popup == 1\nframes 45\n";
/// Where the page that asks for a review may come, which it does once for each player; see RunPart.
constexpr std::string_view MAYBE_REVIEW = "# the review page\n";
constexpr std::string_view GAME_OVER_PAGE =
    "tap ContinuePopup.OnTapButtonNo\nuntil popup == 2 120\nframes 45\n# the review page\n";
constexpr std::string_view TO_TITLE_MENU = "frames 400\ntap TitleManager.Next\nframes 45\n";
constexpr std::string_view TO_PLAYER_SELECT =
    "tap TitleMenu.OnClickStart\nuntil screen == 3 600\nuntil changing == 0 600\nframes 30\n";
constexpr std::string_view TAKE_OFF =
    "tap JikiSelectManager.OnTapCraft hokum\nframes 30\ntap JikiSelectManager.OnTapStandupButton false\n"
    "until flying1 == 1 1200\n";
/// Once a change is decided, until the new screen has settled as a player would see it.
constexpr std::string_view CHANGE = "until changing == 1 600\nuntil changing == 0 1500\nframes 30\n";
/// A game that has just begun, and whose pause menu answers.
constexpr std::string_view FRESH = "expect score1 == 0\nexpect lives1 == 2\nexpect price == 50\n";
constexpr std::string_view PAUSE_ANSWERS =
    "tap 0.966 0.942\nframes 45\nexpect paused == 1\ntap PauseMenu.OnClickContinue\nuntil paused == 0 120\n";
constexpr std::string_view RETRY =
    "tap 0.966 0.942\nframes 45\ntap PauseMenu.OnClickRetry\nframes 45\ntap ConfirmSceneManager.ClickYes\n"
    "until changing == 1 600\nuntil changing == 0 1500\nuntil flying1 == 1 900\n";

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
  std::string decision;
  int decidesIn;  ///< Frames from the start of `decision` to the frame in which the change is decided.
  int screen;     ///< Where it leads.
  /// From there back to the cycle's beginning, checking what a player would. Without one, the game starts
  /// again on the same data.
  std::string onward;
  bool isTitles = false;  ///< The title's controls count among the inputs.
  bool isNextStage = false;
  /// Inputs that answer the screen with a way out of their own. Pressed in the frame of the decision they
  /// race it, and whichever the frame reads first leads, so that frame is left out for them.
  std::vector<std::string_view> rivals = {};
};

const std::vector<Change>& Changes() {
  static const std::vector<Change> changes = {
      {"StartOnTheTitle", Join({TO_TITLE_MENU}), "", "tap TitleMenu.OnClickStart", 2, Screen::jiki_select,
       Join({TAKE_OFF, FRESH, PAUSE_ANSWERS, PAUSE, "tap PauseMenu.OnClickMenu\nframes 45\n",
             "tap ConfirmSceneManager.ClickYes\nuntil screen == 2 2400\nuntil changing == 0 600\nframes 45\n",
             "tap TitleManager.Next\nframes 45\n"}),
       true},
      {"TakeOff", Join({TO_TITLE_MENU, TO_PLAYER_SELECT}),
       "tap JikiSelectManager.OnTapCraft hokum\nframes 30\n",
       "tap JikiSelectManager.OnTapStandupButton false", 2, Screen::Stage,
       Join({"until flying1 == 1 900\n", FRESH, PAUSE_ANSWERS, SCORE, LAST_LIFE, GAME_OVER_PAGE,
             "tap ContinuePopup.Retry\nuntil screen == 3 1500\nuntil changing == 0 600\nframes 30\n"})},
      {"RetryFromThePauseMenu", "start hokum\n",
       Join({SCORE, LAST_LIFE, "tap ContinuePopup.OnTapButtonYes\nuntil flying1 == 1\n", PAUSE,
             "tap PauseMenu.OnClickRetry\nframes 45\n"}),
       "tap ConfirmSceneManager.ClickYes", 2, Screen::Stage,
       Join({"until flying1 == 1 900\n", FRESH, PAUSE_ANSWERS})},
      {"TitleFromThePauseMenu", "start hokum\n",
       Join({SCORE, PAUSE, "tap PauseMenu.OnClickMenu\nframes 45\n"}), "tap ConfirmSceneManager.ClickYes", 2,
       Screen::Main, Join({"start hokum\n", FRESH, PAUSE_ANSWERS}), true},
      {"RetryFromTheGameOverPage", "start hokum\n", Join({SCORE, LAST_LIFE, GAME_OVER_PAGE}),
       "tap ContinuePopup.Retry", 2, Screen::jiki_select, Join({TAKE_OFF, FRESH, PAUSE_ANSWERS})},
      {"GiveUpOnTheGameOverPage", "start hokum\n", Join({SCORE, LAST_LIFE, GAME_OVER_PAGE}),
       "tap ContinuePopup.ReturnTitle", 2, Screen::Main, Join({"start hokum\n", FRESH, PAUSE_ANSWERS}), true},
      {"BackKeyOnTheResultPage",
       "start hokum\n",
       Join({SCORE, LAST_LIFE, GAME_OVER_PAGE}),
       "key Escape",
       1,
       Screen::Main,
       Join({"start hokum\n", FRESH, PAUSE_ANSWERS}),
       true,
       false,
       {"Enter", "PadA"}},
      {"TitleFromTheOptionMenu", "start hokum\n", Join({SCORE, "key Tab\nframes 45\n"}),
       "tap OptionMenu.ToTitle", 2, Screen::Main, Join({"start hokum\n", FRESH, PAUSE_ANSWERS}), true},
      {"ClearToTheNextStage", "start hokum\n", Join({SCORE}), "call StageManager.OnCallClear", 120,
       Screen::Stage, Join({"until flying1 == 1 900\n", PAUSE_ANSWERS, RETRY}), false, true},
      {"ClearToTheEnding", Join({TO_TITLE_MENU, TO_PLAYER_SELECT, "only submergence_city\nstart hokum\n"}),
       Join({SCORE}), "call StageManager.OnCallClear", 120, Screen::Ending, ""},
  };
  return changes;
}

/// Something a player does that may open a page, a menu or a panel.
struct Input {
  enum class Kind { Tap, Key, Pad, App };

  const char* name;
  Kind kind;
  float x = 0, y = 0;  ///< Fractions of the screen, from the bottom left.
  rt::Key key = rt::Key::None;
  rt::PadButton button = rt::PadButton::None;
  bool isTitles = false;  ///< Only for the title's changes.

  void Send(Driver& driver) const {
    switch (kind) {
      case Kind::Tap: return driver.platform.input.Tap(driver.ToPixels({x, y}), rt::MOUSE_FINGER);
      case Kind::Key: return driver.platform.input.Press(key);
      case Kind::Pad: return driver.platform.input.Press(1, button);
      case Kind::App: return driver.Pause(true);
    }
  }
};

using Kind = Input::Kind;
constexpr Input INPUTS[] = {
    {"PauseButton", Kind::Tap, 0.966F, 0.942F},
    {"Escape", Kind::Key, 0, 0, rt::Key::Escape},
    {"Tab", Kind::Key, 0, 0, rt::Key::Tab},
    {"Backspace", Kind::Key, 0, 0, rt::Key::Backspace},
    {"Enter", Kind::Key, 0, 0, rt::Key::Enter},
    {"PadStart", Kind::Pad, 0, 0, rt::Key::None, rt::PadButton::Start},
    {"PadBack", Kind::Pad, 0, 0, rt::Key::None, rt::PadButton::Back},
    {"PadA", Kind::Pad, 0, 0, rt::Key::None, rt::PadButton::A},
    {"PadB", Kind::Pad, 0, 0, rt::Key::None, rt::PadButton::B},
    {"HudPanel", Kind::Tap, 0.11F, 0.95F},
    {"AppPause", Kind::App},
    {"TitleBonus", Kind::Tap, 0.723F, 0.947F, rt::Key::None, rt::PadButton::None, true},
    {"TitleName", Kind::Tap, 0.1F, 0.106F, rt::Key::None, rt::PadButton::None, true},
    {"TitleQuit", Kind::Tap, 0.08F, 0.947F, rt::Key::None, rt::PadButton::None, true},
    {"TitleRanking", Kind::Tap, 0.5F, 0.106F, rt::Key::None, rt::PadButton::None, true},
    {"TitleSettings", Kind::Tap, 0.9F, 0.186F, rt::Key::None, rt::PadButton::None, true},
    {"TitleShop", Kind::Tap, 0.966F, 0.947F, rt::Key::None, rt::PadButton::None, true},
};

/// The first frame of each phase, counted from the decision.
struct Phases {
  int start = -1;
  int unload = -1;  ///< The old screen has gone: nothing is on the back-key stack.
  int reveal = -1;  ///< The new screen is on it.
  int end = -1;     ///< The change is over.

  bool operator==(const Phases&) const = default;
};

std::string Describe(const Phases& phases) {
  return fmt::format("start {}, unload {}, reveal {}, end {}", phases.start, phases.unload, phases.reveal,
                     phases.end);
}

/// A frame of a change to press in, and how it is named in a finding.
struct Press {
  int frame;  ///< From the decision.
  std::string name;
};

/// The keys that show what is open. A press during a change may not alter any of them.
constexpr std::array<std::string_view, 7> OPENINGS = {"paused",   "options", "dialog", "popup",
                                                      "overlays", "panel1",  "panel2"};
using Openings = std::array<double, OPENINGS.size()>;
/// What is open after each frame of a change, from its decision on.
using Trace = std::vector<Openings>;
/// Pages and overlays, which lie on the back-key stack above the full screens.
constexpr double FIRST_OVERLAY = Screen::Ranking;

/// Presses the input at the chosen frames of a change, finds its phases, and notes the first thing that opens
/// or moves while it runs: anything that the same change unpressed does not show, a page, or a score.
class ChangeWatch : public playtest::Agent {
 public:
  void Arm(std::int64_t decisionFrame, const Input* pressed, std::vector<Press> chosen,
           const Trace* unpressed) {
    decision = decisionFrame;
    input = pressed;
    presses = std::move(chosen);
    reference = unpressed;
    phases = {};
    trace.clear();
    finding.clear();
    lastPress = nullptr;
    topAtDecision = ReadKey("top");
    isArmed = true;
  }

  void BeforeFrame(Driver& driver) override {
    if (std::exchange(isAppPaused, false)) driver.Pause(false);
    if (!isArmed || !input) return;
    const auto frame = static_cast<int>(driver.report.frames + 1 - decision);
    for (const Press& press : presses) {
      // The application pauses between frames: after the frame it is aimed at, before the next.
      if (press.frame + (input->kind == Kind::App ? 1 : 0) != frame) continue;
      input->Send(driver);
      isAppPaused = input->kind == Kind::App;
      lastPress = &press;
    }
  }

  void AfterFrame(Driver& driver) override {
    const auto frame = static_cast<int>(driver.report.frames - decision);
    if (!isArmed || frame < 0) return;
    const bool isChanging = ReadKey("changing") != 0;
    const double top = ReadKey("top");
    if (phases.start < 0 && isChanging) phases.start = frame;
    if (phases.start >= 0 && phases.unload < 0 && top == 0) phases.unload = frame;
    if (phases.unload >= 0 && phases.reveal < 0 && top != 0) phases.reveal = frame;
    if (phases.start >= 0 && !isChanging) {
      phases.end = frame;
      isArmed = false;
      return;
    }

    Openings& now = trace.emplace_back();
    std::ranges::transform(OPENINGS, now.begin(), ReadKey);
    for (std::size_t i = 0; reference && i < now.size(); ++i) {
      const double unpressed = frame < std::ssize(*reference) ? (*reference)[frame][i] : now[i];
      if (now[i] != unpressed)
        Note(frame, fmt::format("{} is {}, where unpressed it is {}", OPENINGS[i], now[i], unpressed));
    }
    if (top >= FIRST_OVERLAY && top != topAtDecision) Note(frame, fmt::format("page {} opened", top));
    // The stage plays the whole frame of the decision, and after it no more. A new game starts at no score.
    const double score = ReadKey("score1");
    if (frame > 0 && score > scoreAfterDecision)
      Note(frame, fmt::format("the stage being left scored {}", score - scoreAfterDecision));
    scoreAfterDecision = score;
  }

  Phases phases;
  Trace trace;
  std::string finding;  ///< The first fault seen, or empty.

 private:
  void Note(int frame, std::string fault) {
    if (!finding.empty()) return;
    finding = fmt::format("{} in frame decision+{}", fault, frame);
    if (lastPress) finding += fmt::format(", after the press at {}", lastPress->name);
  }

  bool isArmed = false;
  std::int64_t decision = 0;
  const Input* input = nullptr;
  std::vector<Press> presses;
  const Press* lastPress = nullptr;
  const Trace* reference = nullptr;
  bool isAppPaused = false;
  double topAtDecision = 0;
  double scoreAfterDecision = 0;
};

/// The frames around each phase, each once, named by the first phase whose window holds it.
std::vector<Press> Windows(const Phases& phases, bool isRival) {
  std::map<int, std::string> named;
  // Only while the change runs: before its decision a press may rightly open something.
  const int earliest = isRival ? 1 : 0;
  const auto add = [&](std::string_view phase, int first, int from, int to) {
    for (int offset = from; offset <= to; ++offset) {
      const int frame = first + offset;
      if (frame < earliest || frame >= phases.end) continue;
      named.try_emplace(frame, fmt::format("{}{:+}", phase, offset));
    }
  };
  add("decision", 0, 0, WINDOW);
  add("start", phases.start, -WINDOW, WINDOW);
  add("unload", phases.unload, -WINDOW, WINDOW);
  add("reveal", phases.reveal, -WINDOW, WINDOW);
  std::vector<Press> presses;
  for (auto& [frame, name] : named) presses.push_back({frame, fmt::format("{} (decision+{})", name, frame)});
  return presses;
}

struct Row {
  const Change* change;
  const Input* input;
};

void PrintTo(const Row& row, std::ostream* out) { *out << row.change->name << " with " << row.input->name; }

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const Change& change : Changes()) {
    for (const Input& input : INPUTS) {
      if (!input.isTitles || change.isTitles) rows.push_back({&change, &input});
    }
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

class ChangeSweepTest : public testing::TestWithParam<Row> {
 protected:
  /// One pass of the cycle, pressing at `presses`. Answers the fault that it found, or an empty string.
  std::string Cycle(Driver& driver, const std::vector<Press>& presses, Phases& seen, Trace& trace,
                    const Trace* unpressed) {
    const Change& change = *GetParam().change;
    // Each retry pays for a continue.
    if (DiaManager::GetDia() < FEWEST_GEMS) DiaManager::AddDia(SaveUser::DEFAULT_DIA_NUM);
    RunPart(driver, "on the way", change.lead);
    const double stage = ReadKey("stage");
    ChangeWatch& watch = driver.agent<ChangeWatch>();
    watch.Arm(driver.report.frames + change.decidesIn, GetParam().input, presses, unpressed);
    RunPart(driver, "in the change", Join({change.decision, "\n", CHANGE}));
    seen = watch.phases;
    trace = watch.trace;
    if (!watch.finding.empty()) return watch.finding;

    std::string after;
    const auto expect = [&](std::string_view key, double wanted) {
      if (const double value = ReadKey(key); value != wanted && after.empty())
        after = fmt::format("{} is {}, not {}", key, value, wanted);
    };
    expect("screen", change.screen);
    if (change.isNextStage) expect("stage", stage + 1);
    for (const std::string_view key : {"paused", "options", "dialog", "popup", "overlays"}) expect(key, 0);
    if (ReadKey("top") >= FIRST_OVERLAY) after = fmt::format("page {} is open", ReadKey("top"));
    expect("timeScale", 1);
    if (!after.empty()) return "after the change, " + after;
    if (change.onward.empty()) {
      driver.RenewWorld();
      Begin(driver);
    } else {
      RunPart(driver, "on the way on", change.onward);
    }
    return {};
  }

  void Begin(Driver& driver) {
    driver.Launch();
    RunScript(driver, "pad 1 connect");
    RunScript(driver, GetParam().change->setup);
  }

  void Sweep(Driver& driver) {
    const Change& change = *GetParam().change;
    const std::string row = fmt::format("{} with {}", change.name, GetParam().input->name);
    int findings = 0;
    // After a fault the game is wherever it was left, so it starts again.
    const auto report = [&](std::string_view pressed, const std::string& fault) {
      ADD_FAILURE() << row << ", " << pressed << ": " << fault;
      driver.RenewWorld();
      Begin(driver);
      return ++findings < MOST_FINDINGS;
    };
    Begin(driver);

    Phases phases;
    Trace unpressed;
    if (const std::string fault = Attempt(driver, {}, phases, unpressed, nullptr); !fault.empty()) {
      // Without the change's phases there is nothing to aim at.
      if (!report("unpressed", fault) || phases.end < 0) return;
    }
    const bool isRival = std::ranges::count(change.rivals, std::string_view(GetParam().input->name)) > 0;
    const std::vector<Press> windows = Windows(phases, isRival);
    for (std::size_t trial = 0; trial < SPACING; ++trial) {
      std::vector<Press> presses;
      for (std::size_t i = trial; i < windows.size(); i += SPACING) presses.push_back(windows[i]);
      if (presses.empty()) continue;
      Phases seen;
      Trace trace;
      std::string fault = Attempt(driver, presses, seen, trace, &unpressed);
      if (fault.empty() && seen != phases)
        fault =
            fmt::format("the change went {} where unpressed it went {}", Describe(seen), Describe(phases));
      if (fault.empty()) continue;
      std::string pressed;
      for (const Press& press : presses) pressed += (pressed.empty() ? "" : ", ") + press.name;
      if (!report("pressed at " + pressed, fault)) return;
    }
  }

  std::string Attempt(Driver& driver, const std::vector<Press>& presses, Phases& seen, Trace& trace,
                      const Trace* unpressed) {
    try {
      return Cycle(driver, presses, seen, trace, unpressed);
    } catch (const std::exception& failure) {
      // What the watch saw explains a change that does not end.
      const ChangeWatch& watch = driver.agent<ChangeWatch>();
      seen = watch.phases;
      trace = watch.trace;
      return watch.finding.empty() ? failure.what() : watch.finding;
    }
  }
};

TEST_P(ChangeSweepTest, NothingOpensAndTheIntendedScreenComes) {
  const playtest::Report report = Play([this](Driver& driver) { Sweep(driver); });
  EXPECT_THAT(report.errors, testing::IsEmpty())
      << GetParam().change->name << " with " << GetParam().input->name;
}
INSTANTIATE_TEST_SUITE_P(, ChangeSweepTest, testing::ValuesIn(Rows()), [](const auto& info) {
  return fmt::format("{}_{}", info.param.change->name, info.param.input->name);
});

}  // namespace
