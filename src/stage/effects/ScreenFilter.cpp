/*
 * Keeps a single overlay switch alive across scenes; a second one destroys its own object before
 * it can apply its setting.
 */
#include "stage/effects/ScreenFilter.h"

void ScreenFilter::Describe(rt::Type<ScreenFilter>& type) {
  RT_FIELDS(type, filterObj, isFilterOn);
  RT_OPERATIONS(type, SetFilter);
}
RT_REGISTER(ScreenFilter);

void ScreenFilter::OnCreate() {
  if (instance) return object().Destroy();
  instance = this;
  object().KeepAcrossScenes();
  SetFilter(isFilterOn);
}

void ScreenFilter::SetFilter(bool flgOn) {
  if (!filterObj) return;
  isFilterOn = flgOn;
  filterObj->active(flgOn);
}
