#include "playtest/play/Monkey.h"

#include <algorithm>

#include "core/screens/Overlays.h"
#include "core/screens/ScreenManager.h"
#include "frontend/hud/PlayerUI.h"
#include "frontend/results/RankingInput.h"
#include "frontend/results/SceneEndingManager.h"
#include "playtest/Failure.h"
#include "playtest/Keys.h"
#include "playtest/Operations.h"
#include "playtest/play/NewGame.h"
#include "playtest/play/Pilot.h"
#include "playtest/play/StageRecorder.h"
#include "runtime/host/Time.h"
#include "runtime/ui/EventSystem.h"
#include "services/ads/AdvertCard.h"

namespace playtest {
namespace {

constexpr int SECOND = rt::Time::FRAMES_PER_SECOND;
constexpr int LONGEST_UNASKED_STOP = 2 * SECOND;
constexpr int LONGEST_SCREEN_CHANGE = 20 * SECOND;
constexpr int LONGEST_SILENCE = 180 * SECOND;

constexpr int FRAMES_BETWEEN_ACTS = 10;
constexpr int LONGEST_MOOD = 15 * SECOND;
constexpr int LONGEST_PLAY = 240 * SECOND;
constexpr int PADS = 3;

/// The controls that lead into a game, or back into it.
constexpr std::string_view WAYS_ON[] = {"TitleManager.Next",
                                        "TitleMenu.OnClickStart",
                                        "JikiSelectManager.OnTapStandupButton",
                                        "PauseMenu.OnClickContinue",
                                        "OptionMenu.Back",
                                        "ContinuePopup.OnTapButtonYes",
                                        "ContinuePopup.AdvertContinue",
                                        "ContinuePopup.Retry",
                                        "ContinuePopup.CloseUI"};

/// The ways out of a stage, and the answers that confirm them.
constexpr std::string_view WAYS_OUT[] = {"PlayerUI.OpenPauseMenu",      "PauseMenu.OnClickRetry",
                                         "PauseMenu.OnClickMenu",       "ConfirmSceneManager.ClickYes",
                                         "ContinuePopup.Retry",         "ContinuePopup.ReturnTitle",
                                         "ContinuePopup.OnTapButtonNo", "OptionMenu.ToTitle"};
/// The controls whose tap decides a change of screen, perhaps after an animation or an advert.
constexpr std::string_view DECISIONS[] = {
    "TitleMenu.OnClickStart",       "JikiSelectManager.OnTapStandupButton",
    "ConfirmSceneManager.ClickYes", "ContinuePopup.Retry",
    "ContinuePopup.ReturnTitle",    "OptionMenu.ToTitle"};

/// The keys that show a menu, a dialog or a popup.
constexpr std::array<std::string_view, 4> OPENINGS = {"paused", "options", "dialog", "popup"};

/// How far after a phase's first frame the presses may come. After a decision a change may wait for START's
/// animation, an advert or the white fade before the ending; a reveal lasts about a second.
constexpr int PHASE_AIM_FRAMES = 8;
constexpr int DECISION_AIM_FRAMES = 70;
constexpr int REVEAL_AIM_FRAMES = 64;
constexpr int MOST_AIMED_PRESSES = 3;
/// A stage's own fades cover the screen for a while, but a cover that stays longer than this while no
/// change is under way hides controls that still answer.
constexpr int LONGEST_COVER = 3 * SECOND;

/// What opens something, with the title's controls and the HUD's pause button and panel, in fractions of the
/// screen from the bottom left.
constexpr rt::Key OPENING_KEYS[] = {rt::Key::Escape, rt::Key::Tab, rt::Key::Backspace, rt::Key::Enter};
constexpr rt::PadButton OPENING_BUTTONS[] = {rt::PadButton::Start, rt::PadButton::Back, rt::PadButton::A,
                                             rt::PadButton::B};
constexpr rt::Vec2 OPENING_PLACES[] = {{0.966F, 0.942F}, {0.11F, 0.95F},  // the pause button, the panel
                                       {0.723F, 0.947F}, {0.1F, 0.106F},
                                       {0.08F, 0.947F},  {0.5F, 0.106F},     // bonus, name, quit, ranking
                                       {0.9F, 0.186F},   {0.966F, 0.947F}};  // settings, shop

constexpr rt::Key KEYS[] = {rt::Key::Up,     rt::Key::Down,  rt::Key::Left,      rt::Key::Right,
                            rt::Key::Enter,  rt::Key::Enter, rt::Key::Backspace, rt::Key::Tab,
                            rt::Key::Escape, rt::Key::Space, rt::Key::A,         rt::Key::I,
                            rt::Key::J,      rt::Key::K,     rt::Key::L};

/// With two players the panels ask in place of the popup, once neither craft is left flying.
bool DoPanelsAsk() {
  return (PlayerUI::IsContinuePlayer1() && !PlayerUI::isPlay(true)) ||
         (PlayerUI::IsContinuePlayer2() && !PlayerUI::isPlay(false));
}

/// A full-screen advert stops the clock until it is dismissed.
bool IsAskingSomething() {
  return DoPanelsAsk() || ReadKey("paused") != 0 || ReadKey("options") != 0 || ReadKey("dialog") != 0 ||
         ReadKey("popup") != 0 || AdvertCard::shown;
}

/// The name reels of the HUD's panels and of the ending, which no key shows.
std::vector<rt::Ref<RankingInput>> NameReels() {
  std::vector<rt::Ref<RankingInput>> reels;
  if (PlayerUI::Instance) {
    for (const bool isPlayer2 : {false, true})
      reels.push_back(PlayerUI::Instance->panel(isPlayer2).rankingInput);
  }
  const auto ending = ScreenManager::GetCurrentScreen().As<SceneEndingManager>();
  if (ending) reels.push_back(ending->p2_ranking);
  return reels;
}

/// A number that changes when the game answers in any way that a player could see.
double VisibleState() {
  double state = 0;
  for (const Key& key : AllKeys()) {
    if (key.name != "objects") state = state * 1.1 + key.read();
  }
  for (const rt::Ref<RankingInput> reel : NameReels()) {
    if (!reel) continue;
    state = state * 1.1 + static_cast<int>(reel->type);
    for (const int shown : reel->shown()) state = state * 1.1 + shown;
  }
  return state;
}

}  // namespace

void Monkey::BeforeFrame(Driver& driver) {
  if (std::exchange(isPaused, false)) driver.Pause(false);
  if (--moodFrames < 0) ChangeMood(driver);
  if (std::erase(aimed, driver.report.frames + 1) > 0) PressOpening(driver);
  if (random.Int(0, FRAMES_BETWEEN_ACTS) != 0) return;
  if (mood == Mood::Playing) return Play(driver);
  if (mood == Mood::Changes) return SeekChange(driver);
  // Now and then several things in one frame.
  do {
    Act(driver);
  } while (random.Int(0, 5) == 0);
}

void Monkey::ChangeMood(Driver& driver) {
  mood = static_cast<Mood>(random.Int(0, static_cast<int>(Mood::Playing) + 1));
  moodFrames = random.Int(SECOND, mood == Mood::Playing ? LONGEST_PLAY : LONGEST_MOOD);
  Pilot& pilot = driver.agent<Pilot>();
  pilot.isMortal = random.Int(0, 3) != 0;
  const bool isPiloted = (mood == Mood::Playing || mood == Mood::Changes) && random.Int(0, 4) != 0;
  isPiloted ? pilot.TakeOver(driver) : pilot.LetGo(driver);
}

void Monkey::Play(Driver& driver) {
  if (random.Int(0, 20) == 0) return Act(driver);
  if (ReadKey("screen") == ScreenData::Screen::jiki_select) ChooseGame(driver);
  for (const int pad : {1, 2}) {
    // The panel of a player who waits, or might join.
    if (PlayerUI::Instance && !PlayerUI::isPlay(pad == 2) && random.Int(0, 60) == 0)
      driver.platform.input.Press(pad, random.Int(0, 3) == 0 ? rt::PadButton::B : rt::PadButton::A);
  }

  const bool isBlocked = IsAskingSomething() || Overlays::isAnyOpen();
  if (ReadKey("screen") == ScreenData::Screen::Stage && !isBlocked) return;
  const auto pixel = FindControl(WAYS_ON[random.Int(0, std::size(WAYS_ON))]);
  if (pixel) {
    driver.platform.input.Tap(*pixel, rt::MOUSE_FINGER);
  } else if (isBlocked && random.Int(0, 8) == 0) {
    random.Int(0, 2) == 0 ? TapControl(driver) : driver.platform.input.Press(rt::Key::Escape);
  }
}

void Monkey::ChooseGame(Driver& driver) {
  const int choice = random.Int(0, 40);
  if (choice < 2) {
    for (const int pad : {1, 2}) driver.platform.input.Connect(pad);
    driver.platform.input.Press(2, rt::PadButton::B);
  } else if (choice == 2 && ReadKey("changing") == 0) {
    // A game of one stage, or it would hardly ever see the late ones, the ending and the next loop.
    const std::vector<std::string>& stages = ScreenManager::Instance->stageList;
    if (!stages.empty()) PlayOnlyStage(stages[random.Int(0, static_cast<int>(stages.size()))]);
  }
}

void Monkey::Act(Driver& driver) {
  if (random.Int(0, 60) == 0) return Disturb(driver);
  const bool isMixed = mood == Mood::Everything || mood == Mood::Playing;
  const Mood way = isMixed ? static_cast<Mood>(random.Int(0, static_cast<int>(Mood::Everything))) : mood;
  switch (way) {
    case Mood::Tapping: return random.Int(0, 2) == 0 ? TapControl(driver) : UseFinger(driver);
    case Mood::Keys: return UseKey(driver);
    case Mood::Pads: return UsePad(driver);
    default: return;
  }
}

void Monkey::TapControl(Driver& driver) {
  const auto controls = rt::EventSystem::ReachableControls();
  if (controls.empty()) return;
  driver.platform.input.Tap(controls[random.Int(0, static_cast<int>(controls.size()))].point,
                            rt::MOUSE_FINGER);
}

void Monkey::UseFinger(Driver& driver) {
  const int finger = random.Int(0, static_cast<int>(isFingerDown.size()));
  const float x = random.Float();
  const rt::Vec2 pixel = driver.ToPixels({x, random.Float()});
  if (!isFingerDown[finger]) {
    isFingerDown[finger] = random.Int(0, 2) == 0;
    isFingerDown[finger] ? driver.platform.input.TouchDown(pixel, finger)
                         : driver.platform.input.Tap(pixel, finger);
  } else if (random.Int(0, 2) == 0) {
    driver.platform.input.TouchMove(pixel, finger);
  } else {
    driver.platform.input.TouchUp(pixel, finger);
    isFingerDown[finger] = false;
  }
}

void Monkey::UseKey(Driver& driver) {
  const rt::Key key = KEYS[random.Int(0, std::size(KEYS))];
  driver.platform.input.Hold(key, true);
  if (random.Int(0, 5) != 0) driver.platform.input.Hold(key, false);
}

void Monkey::UsePad(Driver& driver) {
  const int pad = random.Int(1, PADS);
  driver.platform.input.Connect(pad);
  const int choice = random.Int(0, 4);
  if (choice == 0) {
    const auto axis = static_cast<rt::PadAxis>(random.Int(0, rt::PAD_AXIS_COUNT));
    driver.platform.input.Tilt(pad, axis, random.Int(0, 2) == 0 ? 0 : random.Float(-1, 1));
  } else {
    const auto button =
        choice == 1 ? rt::PadButton::A : static_cast<rt::PadButton>(random.Int(0, rt::PAD_BUTTON_COUNT));
    driver.platform.input.Hold(pad, button, true);
    if (random.Int(0, 5) != 0) driver.platform.input.Hold(pad, button, false);
  }
}

void Monkey::Disturb(Driver& driver) {
  constexpr float HOUR = 3600;
  const int choice = random.Int(0, 4);
  if (choice == 0 && !isPaused) {
    isPaused = true;
    driver.Pause(true);
  } else if (choice == 1) {
    driver.platform.clock.startSeconds += random.Float(-HOUR, 2 * HOUR);
  } else {
    const int pad = random.Int(1, PADS + 1);
    driver.platform.input.Connect(pad, random.Int(0, 3) == 0);
  }
}

void Monkey::SeekChange(Driver& driver) {
  if (random.Int(0, 4) != 0) return Play(driver);
  const std::string_view way = WAYS_OUT[random.Int(0, std::size(WAYS_OUT))];
  if (const auto pixel = FindControl(way)) {
    driver.platform.input.Tap(*pixel, rt::MOUSE_FINGER);
    // The tap is let go, and so taken, in the frame after next.
    if (std::ranges::count(DECISIONS, way) > 0) Aim(driver, DECISION_AIM_FRAMES + 2);
  }
}

void Monkey::WatchChange(Driver& driver) {
  const bool isChanging = ReadKey("changing") != 0;
  const bool isUnderWay = ScreenManager::isChanging();
  const double top = ReadKey("top");
  // START, a take-off, a way out of a stage, or a clear's choice of the next stage or the ending.
  const bool isDecided = isUnderWay && !wasUnderWay;
  // The start; the old screen has gone; the new one is revealed.
  const bool isPhase = (isChanging && !wasChanging) || (isChanging && (top == 0) != (lastTop == 0));
  const bool isReveal = isChanging && top != 0 && lastTop == 0;
  if (mood == Mood::Changes && (isDecided || isPhase))
    Aim(driver, isDecided ? DECISION_AIM_FRAMES : isReveal ? REVEAL_AIM_FRAMES : PHASE_AIM_FRAMES);
  // What a tap reaches on the screen being left, as it was just before the decision.
  if (mood == Mood::Changes && !isUnderWay) {
    leaving.clear();
    for (const rt::ReachableControl& reachable : rt::EventSystem::ReachableControls())
      leaving.push_back(reachable.point);
  }

  // While a change is under way nothing opens: no menu, dialog, popup or page.
  Openings openings;
  std::ranges::transform(OPENINGS, openings.begin(), ReadKey);
  const bool isPage = top > ScreenData::Screen::Ranking;
  for (std::size_t i = 0; isUnderWay && i < openings.size(); ++i) {
    if (openings[i] != 0 && lastOpenings[i] == 0)
      throw Failure("frame {}: {} opened while the screen changes: {}", driver.report.frames, OPENINGS[i],
                    KeysAsJson());
  }
  if (isUnderWay && isPage && top != lastTop)
    throw Failure("frame {}: page {} opened while the screen changes: {}", driver.report.frames, top,
                  KeysAsJson());
  lastOpenings = openings;
  wasChanging = isChanging;
  wasUnderWay = isUnderWay;
  lastTop = top;
}

void Monkey::Aim(const Driver& driver, int latest) {
  for (int presses = random.Int(1, MOST_AIMED_PRESSES + 1); presses > 0; --presses)
    aimed.push_back(driver.report.frames + 1 + random.Int(0, latest));
}

void Monkey::PressOpening(Driver& driver) {
  const int choice = random.Int(0, 6);
  if (choice == 0) {
    driver.platform.input.Press(OPENING_KEYS[random.Int(0, std::size(OPENING_KEYS))]);
  } else if (choice == 1) {
    driver.platform.input.Connect(1);
    driver.platform.input.Press(1, OPENING_BUTTONS[random.Int(0, std::size(OPENING_BUTTONS))]);
  } else if (choice == 2) {
    driver.platform.input.Tap(driver.ToPixels(OPENING_PLACES[random.Int(0, std::size(OPENING_PLACES))]),
                              rt::MOUSE_FINGER);
  } else if (choice == 3 && !leaving.empty()) {
    driver.platform.input.Tap(leaving[random.Int(0, static_cast<int>(leaving.size()))], rt::MOUSE_FINGER);
  } else if (choice == 4) {
    // During a reveal, the next screen's.
    TapControl(driver);
  } else if (!isPaused) {
    // Let go in the next frame.
    isPaused = true;
    driver.Pause(true);
  }
}

void Monkey::AfterFrame(Driver& driver) {
  WatchChange(driver);
  const auto watch = [&](int& frames, bool holds, int limit, std::string_view fault) {
    frames = holds ? frames + 1 : 0;
    if (frames > limit) throw Failure("frame {}: {}: {}", driver.report.frames, fault, KeysAsJson());
  };
  const bool isStopped = rt::Time::scale() == 0;
  watch(stoppedUnasked, isStopped && !IsAskingSomething(), LONGEST_UNASKED_STOP,
        "the clock is stopped, and nothing waits for an answer");
  // A menu that the monkey leaves open holds up a change, as it should.
  if (!isStopped)
    watch(changing, ReadKey("changing") != 0, LONGEST_SCREEN_CHANGE, "a screen change does not end");
  const double state = VisibleState();
  watch(unchanged, std::exchange(lastState, state) == state, LONGEST_SILENCE, "nothing responds");
  // A fade stands still with the clock, while a menu over it waits for an answer.
  const bool isCovered = ReadKey("cover") > 0 && !ScreenManager::isChanging();
  if (!isStopped || !isCovered)
    watch(covered, isCovered && !rt::EventSystem::ReachableControls().empty(), LONGEST_COVER,
          "the screen stays covered over controls that answer, and no change is under way");
}

Mode PlayMonkey(int frames) {
  return [frames](Driver& driver) {
    driver.agent<StageRecorder>();
    driver.agent<Monkey>().Seed(driver.options.seed);
    driver.Launch();
    driver.Step(frames);
  };
}

}  // namespace playtest
