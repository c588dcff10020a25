// ScreenManager: the fade cover.

#include "core/screens/ScreenManager.h"
#include "runtime/ui/Image.h"

void ScreenManager::CallFadeIn(float speed, bool isEnforce, rt::Color colour) {
  if (!Instance || !Instance->AcceptFade(speed, isEnforce, colour)) return;
  // Raised before the routine starts, so that a second unenforced call is refused at once.
  Instance->_isFade = true;
  Instance->Start(Instance->FadeInOnly(speed));
}

void ScreenManager::CallFadeOut(float speed, bool isEnforce, rt::Color colour) {
  if (Instance && Instance->AcceptFade(speed, isEnforce, colour))
    Instance->Start(Instance->FadeOutOnly(speed));
}

void ScreenManager::Fade(float speed, bool isEnforce, rt::Color colour) {
  if (Instance && Instance->AcceptFade(speed, isEnforce, colour)) Instance->Start(Instance->IEFade(speed));
}

// Makes its checks before it raises isSkip, so a refused request leaves a running fade untouched.
// An enforced one ends the ramp in progress through isSkip; the routine started next has to lower
// the flag before its own ramp.
bool ScreenManager::AcceptFade(float speed, bool isEnforce, rt::Color colour) {
  if (_isFade && !isEnforce) return false;
  if (!Require(static_cast<bool>(fade), "fade") || !Require(speed > 0, "a fade's speed", "not positive")) {
    return false;
  }
  if (isEnforce) isSkip = true;
  fade->color = colour;
  return true;
}

void ScreenManager::ShowCover(float alpha) const {
  fade->color.a = alpha;
  fade->object().active(true);
}

/// Leaves a running fade a whole frame to notice that it is to stop.
rt::Routine ScreenManager::ClearSkipOnceSeen() {
  co_await rt::EndOfFrame();
  co_await rt::EndOfFrame();
  isSkip = false;
  co_await rt::NextFrame();
}

rt::Routine ScreenManager::ClearSkipNextFrame() {
  co_await rt::NextFrame();
  isSkip = false;
  co_await rt::NextFrame();
}

// Each frame adds delta times speed: at speed 2 and a delta of 0.25, a ramp from 0 to 1 gives
// alpha 0.5 and then 1. The clamp keeps the last step from passing `to`; a skip leaves alpha where
// it was.
rt::Routine ScreenManager::RampCover(float from, float to, float speed) const {
  for (float progress = 0; progress < 1 && !isSkip;) {
    progress = rt::Clamp01(progress + GameClock::screenDelta() * speed);
    fade->color.a = rt::Lerp(from, to, progress);
    co_await rt::NextFrame();
  }
}

rt::Routine ScreenManager::FadeInOnly(float speed) {
  ShowCover(0);
  co_await ClearSkipOnceSeen();
  co_await RampCover(0, 1, speed);
  // A skipped ramp leaves _isFade alone, because the fade that cut it short may still need it.
  if (!isSkip) _isFade = false;
}

void ScreenManager::LiftCover() {
  if (!fade || !fade->object().active()) return;
  constexpr float LIFT_SPEED = 1;
  const float from = fade->color.a;
  // Enforced, so that it also works during a fade; starting from the present alpha avoids a jump.
  if (AcceptFade(LIFT_SPEED, true, fade->color)) Start(FadeOutOnly(LIFT_SPEED, from));
}

rt::Routine ScreenManager::FadeOutOnly(float speed, float from) {
  ShowCover(from);
  co_await ClearSkipOnceSeen();
  co_await RampCover(from, 0, speed);
  fade->object().active(false);
  if (!isSkip) _isFade = false;
}

rt::Routine ScreenManager::IEFade(float speed) {
  ShowCover(0);
  co_await ClearSkipNextFrame();
  co_await RampCover(0, 1, speed);
  // Without this, a skip that ended the first ramp would end the second at once as well.
  co_await ClearSkipNextFrame();
  co_await RampCover(1, 0, speed);
  fade->object().active(false);
  _isFade = false;
}
