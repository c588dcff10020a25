/*
 * Restores the rotation saved at creation on every activation, then holds still until the delayed
 * InActive sets isRoll.
 */
#include "stage/effects/DelayRoll.h"

void DelayRoll::Describe(rt::Type<DelayRoll>& type) {
  RT_FIELDS(type, axis, rollSpeed, delayTime);
  RT_OPERATIONS(type, InActive);
}
RT_REGISTER(DelayRoll);

void DelayRoll::OnActivate() {
  isRoll = false;
  transform().localRotation(initRotate);
  CallLater("InActive", delayTime);
}

void DelayRoll::OnFrame() {
  if (!isRoll) return;
  // Normalising keeps rounding errors from piling up.
  transform().localRotation(
      glm::normalize(transform().localRotation() * rt::AboutAxis(axis, rollSpeed * rt::Time::delta())));
}
