/*
 * Drives the game's own controls from the title to a flying craft by trying an action, letting
 * frames pass and trying again until a condition holds. Start runs the steps in order: leave the
 * title, narrow the stage list if a stage is named, choose a craft, take off, then wait until the
 * first player's craft is in play. Screens count as reached or left by the keys that ReadKey
 * reports, not by whether a tap landed, and a goal that is not reached in time ends in a Failure.
 */
#include "playtest/play/NewGame.h"

#include "core/data/Scriptableobject_Screen.h"
#include "core/save/SaveUser.h"
#include "playtest/Driver.h"
#include "playtest/Failure.h"
#include "playtest/Keys.h"
#include "playtest/Operations.h"
#include "runtime/host/Strings.h"
#include "runtime/ui/EventSystem.h"
#include "runtime/ui/Toggle.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/PlayerInfo.h"

namespace playtest {
namespace {

using Screen = ScreenData::Screen;

constexpr int PATIENCE_FRAMES = 3600;
constexpr int FRAMES_BETWEEN_TRIES = 10;
constexpr int HARD = 4;
constexpr int VERY_HARD = 6;

/// Repeats `attempt` until it answers true.
template <class Attempt>
void Persist(Driver& driver, std::string_view goal, Attempt attempt) {
  // The attempt comes before the deadline check, so a goal that already holds costs no frames, and
  // one last try is made after time runs out. Started at frame 500, it throws on the first failed
  // try past frame 4100.
  const std::int64_t deadline = driver.report.frames + PATIENCE_FRAMES;
  while (!attempt()) {
    if (driver.report.frames > deadline) throw Failure("could not {}: {}", goal, KeysAsJson());
    driver.Step(FRAMES_BETWEEN_TRIES);
  }
}

// A screen counts only once its change has ended.
bool IsOn(int screen) { return ReadKey("screen") == screen && ReadKey("changing") == 0; }

/// Taps a toggle in reach that is off, if there is one.
bool TryTapToggleOff(Driver& driver) {
  for (const rt::ReachableControl& reachable : rt::EventSystem::ReachableControls()) {
    const rt::Ref<rt::Toggle> toggle = reachable.control.As<rt::Toggle>();
    if (toggle && !toggle->isOn()) {
      driver.Tap(reachable.point);
      return true;
    }
  }
  return false;
}

/// Where start-up asks for consent, switches on every term and agrees.
void AnswerConsent(Driver& driver) {
  if (ReadKey("top") != Screen::Concent) return;
  if (!TryTapToggleOff(driver)) TryTap(driver, "ConcentManager.OnClickAgree");
}

}  // namespace

void PlayOnlyStage(std::string_view scene) {
  PlayerInfo::NewStageList({}, false, {rt::ToUpper(scene)}, false);
}

bool TryTap(Driver& driver, std::string_view operation, std::string_view argument) {
  const std::optional<rt::Vec2> pixel = FindControl(operation, argument);
  if (pixel) driver.Tap(*pixel);
  return pixel.has_value();
}

void NewGame::Start(Driver& driver) const {
  if (ReadKey("screen") != Screen::jiki_select) LeaveTitle(driver);
  Persist(driver, "reach player select", [] { return IsOn(Screen::jiki_select); });
  if (!stage.empty()) PlayOnlyStage(stage);
  TakeOff(driver);
  Persist(driver, "get the craft flying", [] {
    const rt::Ref<ObjectPlayer> first = ObjectPlayer::Of(false);
    return first && first->isPlay();
  });
}

void NewGame::LeaveTitle(Driver& driver) const {
  Persist(driver, "reach the title", [&] {
    if (IsOn(Screen::Main)) return true;
    AnswerConsent(driver);
    return false;
  });
  if (difficulty == HARD) SaveUser::LockHard(0);
  if (difficulty == VERY_HARD) SaveUser::LockVeryhard(0);

  Persist(driver, "leave the title", [&] {
    if (ReadKey("screen") != Screen::Main) return true;
    // Start is tapped only once the game's difficulty equals the wanted one, or when none is
    // wanted. Where the control for that step is out of reach, the tap goes to TitleManager.Next
    // instead.
    if (difficulty && PlayerInfo::difficulty() != difficulty) {
      if (TryTap(driver, "TitleMenu.SelectDifficulty", std::to_string(*difficulty))) return false;
    } else if (TryTap(driver, "TitleMenu.OnClickStart")) {
      return false;
    }
    TryTap(driver, "TitleManager.Next");
    return false;
  });
}

void NewGame::TakeOff(Driver& driver) const {
  Persist(driver, "choose " + craft, [&] { return TryTap(driver, "JikiSelectManager.OnTapCraft", craft); });
  // Player 2 joins with a press on pad 2 before take-off leaves player select; whether that worked
  // shows only in the check at the end.
  if (players == 2) {
    driver.platform.input.Connect(1);
    driver.platform.input.Connect(2);
    driver.Step(rt::Time::FRAMES_PER_SECOND);
    driver.platform.input.Press(2, rt::PadButton::B);
    driver.Step(FRAMES_BETWEEN_TRIES);
  }
  Persist(driver, "take off", [&] {
    if (ReadKey("screen") != Screen::jiki_select) return true;
    TryTap(driver, "JikiSelectManager.OnTapStandupButton", "false");
    return false;
  });
  if (players == 2 && PlayerInfo::playChara(true) == PlayerInfo::selectIDs::NONE)
    throw Failure("player 2 did not join");
}

}  // namespace playtest
