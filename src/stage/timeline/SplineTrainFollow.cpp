/*
 * Turns the distance into a fraction of the leader's spline: 10 units on a length of 200 trail by
 * 0.05.
 */
#include "stage/timeline/SplineTrainFollow.h"

#include "stage/timeline/SplineOffset.h"

void SplineTrainFollow::Describe(rt::Type<SplineTrainFollow>& type) { RT_FIELDS(type, parent, distance); }
RT_REGISTER(SplineTrainFollow);

void SplineTrainFollow::OnAfterFrame() {
  if (!parent) return;
  const float lag = parent->distance() > 0 ? distance / parent->distance() : 0;
  parent->Place(transform(), parent->offset - lag);
}
