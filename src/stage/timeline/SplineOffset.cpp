/*
 * Builds a spline from the path's nodes and sets riders on it by fraction of its length.
 * Activation and `SetPath` build it, `OnFrame` tries again while it is missing, and `OnAfterFrame`
 * places the object once the frame's `offset` is known. Followers use the same `Place` with a
 * fraction of their own.
 */
#include "stage/timeline/SplineOffset.h"

#include "runtime/animation/NodePath.h"

void SplineOffset::Describe(rt::Type<SplineOffset>& type) { RT_FIELDS(type, path, offset, rotateDistance); }
RT_REGISTER(SplineOffset);

bool SplineOffset::isLocal() const { return path && path->isLocal; }
bool SplineOffset::isEmptyNode() const { return !path || path->nodes.empty(); }

void SplineOffset::SetPath(rt::Ref<rt::NodePath> value) {
  if (!value || value->nodes.empty()) return;
  path = value;
  BuildSpline();
}

void SplineOffset::BuildSpline() { lts = isEmptyNode() ? std::nullopt : rt::Spline::Through(path->nodes); }

void SplineOffset::OnFrame() {
  if (isEmptyNode() || lts) return;
  BuildSpline();
  // The exchange lets the error through once, though the attempt is repeated every frame.
  if (!lts && !std::exchange(isFailureLogged, true)) ReportError("曲線パスの生成ができません!");
}

void SplineOffset::OnAfterFrame() {
  if (!isEmptyNode() && lts) Place(transform(), offset);
}

void SplineOffset::GetTransValue(float fraction, rt::Vec3& pos, rt::Vec3& forward) const {
  if (isEmptyNode() || !lts) {
    pos = transform().position();
    forward = transform().forward();
    return;
  }
  pos = lts->PointAt(fraction);
  // Before the end it looks ahead, from 0.5 to 0.501 by default. From 1 on nothing lies ahead, so
  // it takes the direction from 0.999 to the end.
  forward = rt::Normalized(fraction < 1 ? lts->PointAt(rt::Clamp01(fraction) + rotateDistance) - pos
                                        : pos - lts->PointAt(1 - rotateDistance));
  // Local nodes are positions in the rider's parent.
  if (const rt::Ref<rt::Transform> space = transform().parent(); space && isLocal())
    forward = space->DirectionToWorld(forward);
}

void SplineOffset::Place(rt::Transform& rider, float fraction) const {
  rt::Vec3 pos;
  rt::Vec3 forward;
  GetTransValue(fraction, pos, forward);
  if (isLocal()) {
    rider.localPosition(pos);
  } else {
    rider.position(pos);
  }
  // At the end of the line the leader keeps the facing that it arrived with.
  const bool hasArrived = &rider == &transform() && fraction >= 1;
  if (!hasArrived && forward != rt::ZERO) rider.rotation(rt::LookRotation(forward));
}
