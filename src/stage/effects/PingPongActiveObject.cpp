/*
 * Shows the target on activation, then toggles it every switchTime seconds.
 */
#include "stage/effects/PingPongActiveObject.h"

void PingPongActiveObject::Describe(rt::Type<PingPongActiveObject>& type) {
  RT_FIELDS(type, target, switchTime);
}
RT_REGISTER(PingPongActiveObject);

void PingPongActiveObject::OnActivate() {
  timer = 0;
  if (target) target->active(true);
}

void PingPongActiveObject::OnFrame() {
  if (!target || switchTime <= 0) return;
  timer += rt::Time::unscaledDelta();
  // An even number of switches in one long frame cancels out: 1.3 seconds at 0.5 leaves 0.3 and no
  // toggle.
  const bool isOddSwitchCount = std::fmod(timer, 2 * switchTime) >= switchTime;
  timer = std::fmod(timer, switchTime);
  if (isOddSwitchCount) target->active(!target->active());
}
