/*
 * Keeps an anchor's link to its curve and its two handles, and marks the curve dirty whenever a
 * handle or the position changes.
 */
#include "stage/timeline/BezierPoint.h"

#include "stage/timeline/BezierCurve.h"

void BezierPoint::Describe(rt::Type<BezierPoint>& type) {
  RT_FIELDS(type, handleStyle);
  type.Field("handle1", &BezierPoint::_handle1);
  type.Field("handle2", &BezierPoint::_handle2);
}
RT_REGISTER(BezierPoint);

void BezierPoint::curve(rt::Ref<BezierCurve> value) {
  // Leaving first means that setting the same curve again moves the point to the end and does not
  // list it twice.
  if (_curve) _curve->RemovePoint(this);
  _curve = value;
  if (_curve) _curve->AddPoint(this);
}

void BezierPoint::SetHandle(rt::Vec3& handle, rt::Vec3& opposite, rt::Vec3 value) {
  if (handle == value) return;
  handle = value;
  if (handleStyle == HandleStyle::None) handleStyle = HandleStyle::Broken;
  if (handleStyle == HandleStyle::Connected) opposite = -value;
  if (_curve) _curve->SetDirty();
}

void BezierPoint::OnFrame() {
  if (std::exchange(lastPosition, position()) != position() && _curve) _curve->SetDirty();
}
