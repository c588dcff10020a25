/*
 * Stops and restores the engine's time scale by counting holds. A ClockStop counts at most once,
 * and the stopped world counts as one more. The first hold puts the running scale aside and sets
 * 0; the last release writes it back.
 */
#include "core/screens/GameClock.h"

#include <utility>

#include "runtime/host/Time.h"

namespace {

int& holds = rt::Static<int>(0);
float& waitingScale = rt::Static<float>(1.0F);
bool& isWorldHeld = rt::Static<bool>(false);

void AddHold() {
  if (holds++ > 0) return;
  waitingScale = rt::Time::scale();
  rt::Time::scale(0);
}

void RemoveHold() {
  if (--holds == 0) rt::Time::scale(waitingScale);
}

}  // namespace

bool GameClock::isHeld() { return holds > 0; }

float GameClock::scale() { return isHeld() ? waitingScale : rt::Time::scale(); }

void GameClock::scale(float value) {
  if (isHeld()) {
    waitingScale = value;
  } else {
    rt::Time::scale(value);
  }
}

void GameClock::StopWorld(bool isStopped) {
  // A repeated call must not count again, or one later release would leave the clock at 0.
  if (std::exchange(isWorldHeld, isStopped) == isStopped) return;
  if (isStopped) {
    AddHold();
  } else {
    RemoveHold();
  }
}

bool GameClock::isWorldStopped() { return isWorldHeld; }

float GameClock::screenDelta() {
  if (!isWorldHeld) return rt::Time::delta();
  // A count of 1 is the world's own hold. At a waiting scale of 0.5, a real frame of 0.02 s gives
  // 0.01.
  return holds == 1 ? rt::Time::unscaledDelta() * waitingScale : 0;
}

rt::Routine GameClock::ScreenSeconds(double seconds) {
  for (double waited = 0; waited + rt::Time::ROUNDING < seconds;) {
    co_await rt::NextFrame();
    waited += screenDelta();
  }
}

void ClockStop::Hold() {
  if (std::exchange(_isHeld, true)) return;
  AddHold();
}

void ClockStop::Release() {
  if (!std::exchange(_isHeld, false)) return;
  RemoveHold();
}
