/*
 * Hides the listed objects on activation, then has CallLater run InActive after delayTime seconds,
 * which shows them again.
 */
#include "stage/effects/DelayActive.h"

void DelayActive::Describe(rt::Type<DelayActive>& type) {
  RT_FIELDS(type, objects, delayTime);
  RT_OPERATIONS(type, InActive);
}
RT_REGISTER(DelayActive);

void DelayActive::OnActivate() {
  Show(false);
  CallLater("InActive", delayTime);
}

void DelayActive::Show(bool isShown) const {
  for (const rt::Ref<rt::Object> entry : objects) {
    if (entry) entry->active(isShown);
  }
}
