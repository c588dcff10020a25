/*
 * Takes a game from launch through its stages, and through the ending unless a single stage was
 * asked for. The pilot agent flies, while the loops here step the driver and read the game's keys.
 * Each loop has a deadline counted in the report's frames, and throws a Failure with the keys when
 * it passes.
 */
#include "playtest/play/Campaign.h"

#include "core/data/Scriptableobject_Screen.h"
#include "core/save/DiaManager.h"
#include "frontend/hud/PlayerUI.h"
#include "playtest/Failure.h"
#include "playtest/Keys.h"
#include "playtest/play/Pilot.h"
#include "playtest/play/StageRecorder.h"
#include "stage/gamestate/PlayerInfo.h"

namespace playtest {
namespace {

using Screen = ScreenData::Screen;

constexpr int SECOND = rt::Time::FRAMES_PER_SECOND;
constexpr int LONGEST_STAGE = 600 * SECOND;
constexpr int LONGEST_ENDING = 180 * SECOND;
constexpr int GEMS_FOR_ANY_CONTINUE = 100000;
constexpr int VERY_HARD = 6;

// Polled during a mortal stage. An open popup is answered first, with gems added if there are too
// few; otherwise pad 1 or 2 presses A for its own waiting player.
void Continue(Driver& driver) {
  if (ReadKey("popup") != 0) {
    if (DiaManager::GetDia() < GEMS_FOR_ANY_CONTINUE) DiaManager::AddDia(GEMS_FOR_ANY_CONTINUE);
    TryTap(driver, "ContinuePopup.OnTapButtonYes");
    return;
  }
  for (const int pad : {1, 2}) {
    if (PlayerUI::WaitsToContinue(pad == 2)) driver.platform.input.Press(pad, rt::PadButton::A);
  }
}

}  // namespace

void Campaign::operator()(Driver& driver) const {
  Pilot& pilot = driver.agent<Pilot>();
  pilot.isMortal = isMortal;
  pilot.isPacifist = isPacifist;

  driver.Launch();
  pilot.TakeOver(driver);
  driver.agent<StageRecorder>();
  game.Start(driver);
  FlyStages(driver);
  if (game.stage.empty()) WatchEnding(driver);
}

void Campaign::FlyStages(Driver& driver) const {
  // Stages before the one under way pass without a step: a game that starts at index 3 goes
  // straight through 0 to 2. Each stage gets a deadline of its own.
  for (int stage = 0; stage < PlayerInfo::allStageCount(); ++stage) {
    const std::int64_t deadline = driver.report.frames + LONGEST_STAGE;
    while (PlayerInfo::stageUnderWay == stage) {
      if (driver.report.frames > deadline) throw Failure("the stage does not end: {}", KeysAsJson());
      if (ReadKey("screen") != Screen::Stage) throw Failure("the game is over: {}", KeysAsJson());
      if (isMortal) Continue(driver);
      driver.Step(SECOND / 4);
    }
  }
}

void Campaign::WatchEnding(Driver& driver) {
  // Read before the ending, because the next loop raises it: a game at 2 must come back at 4. At 6
  // there is no further loop, and the main screen is awaited instead.
  const int difficulty = PlayerInfo::difficulty();
  const bool loops = difficulty != VERY_HARD;
  const std::int64_t deadline = driver.report.frames + LONGEST_ENDING;
  while (ReadKey("screen") != (loops ? Screen::jiki_select : Screen::Main) || ReadKey("changing") != 0) {
    if (driver.report.frames > deadline) throw Failure("the ending does not end: {}", KeysAsJson());
    if (ReadKey("screen") == Screen::Ending) driver.Tap(driver.ToPixels({0.5F, 0.1F}));
    driver.Step(SECOND);
  }
  if (loops && PlayerInfo::difficulty() != difficulty + 2) throw Failure("the next loop is no harder");
}

}  // namespace playtest
