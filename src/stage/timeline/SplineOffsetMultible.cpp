/*
 * Rounds the animated `pathId` to the nearest index, so 1.4 picks path 1 and 1.5 path 2, and hands
 * over a path only when the index changes.
 */
#include "stage/timeline/SplineOffsetMultible.h"

#include "runtime/animation/NodePath.h"
#include "stage/timeline/SplineOffset.h"

void SplineOffsetMultible::Describe(rt::Type<SplineOffsetMultible>& type) {
  RT_FIELDS(type, tween, paths, pathId);
}
RT_REGISTER(SplineOffsetMultible);

void SplineOffsetMultible::OnFrame() {
  const int id = rt::ToInt(std::floor(pathId + 0.5F));
  if (id < 0 || id == currentId || id >= std::ssize(paths)) return;
  currentId = id;
  if (Require(bool(tween), "tween")) tween->SetPath(paths[id]);
}
