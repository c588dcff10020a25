#pragma once

#include "runtime/scene/Object.h"

class BezierCurve;

/// An anchor of a BezierCurve. The curve arrives along `handle1` and leaves along `handle2`.
class BezierPoint : public rt::Component {
 public:
  enum class HandleStyle {
    Connected,  ///< Setting one handle mirrors it into the other.
    Broken,
    None,
  };

  static void Describe(rt::Type<BezierPoint>& type);

  HandleStyle handleStyle = HandleStyle::Connected;

  rt::Ref<BezierCurve> curve() const { return _curve; }
  /// Leaves its curve and joins the end of this one.
  void curve(rt::Ref<BezierCurve> value);

  rt::Vec3 position() const { return transform().position(); }
  void position(rt::Vec3 value) { transform().position(value); }
  rt::Vec3 localPosition() const { return transform().localPosition(); }
  void localPosition(rt::Vec3 value) { transform().localPosition(value); }

  /// Offsets in the point's own space.
  rt::Vec3 handle1() const { return _handle1; }
  void handle1(rt::Vec3 value) { SetHandle(_handle1, _handle2, value); }
  rt::Vec3 handle2() const { return _handle2; }
  void handle2(rt::Vec3 value) { SetHandle(_handle2, _handle1, value); }

  rt::Vec3 globalHandle1() const { return transform().PointToWorld(_handle1); }
  void globalHandle1(rt::Vec3 value) { handle1(transform().PointToLocal(value)); }
  rt::Vec3 globalHandle2() const { return transform().PointToWorld(_handle2); }
  void globalHandle2(rt::Vec3 value) { handle2(transform().PointToLocal(value)); }

 protected:
  void OnFrame() override;

 private:
  friend class BezierCurve;

  void SetHandle(rt::Vec3& handle, rt::Vec3& opposite, rt::Vec3 value);

  rt::Ref<BezierCurve> _curve;
  rt::Vec3 _handle1;
  rt::Vec3 _handle2;
  rt::Vec3 lastPosition;
};
