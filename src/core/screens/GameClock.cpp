#include "core/screens/GameClock.h"

#include "runtime/host/Time.h"

namespace {

int& holds = rt::Static<int>(0);
float& waitingScale = rt::Static<float>(1.0F);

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

void ClockStop::Hold() {
  if (_isHeld) return;
  _isHeld = true;
  if (holds++ > 0) return;
  waitingScale = rt::Time::scale();
  rt::Time::scale(0);
}

void ClockStop::Release() {
  if (!_isHeld) return;
  _isHeld = false;
  if (--holds == 0) rt::Time::scale(waitingScale);
}
