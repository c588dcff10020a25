#pragma once

#include <vector>

#include "runtime/scene/Object.h"

class BezierPoint;

/// A path of Bézier segments through its points, in world space. Spawned enemies fly along one.
class BezierCurve : public rt::Component {
 public:
  static void Describe(rt::Type<BezierCurve>& type);

  int resolution = 30;  ///< Samples per segment for the length.
  rt::Color drawColor = rt::WHITE;

  /// The point at `t` in 0..1, each segment taking its share of the length.
  rt::Vec3 GetPointAt(float t);
  /// The point at a fraction of the length, so that equal steps are equal distances.
  rt::Vec3 GetPointAtDistance(float distance);
  /// Measures the curve for GetPointAtDistance.
  void UpdateDistanceCache();
  float length();

  /// Whether the last point joins the first.
  bool close() const { return _close; }
  void close(bool value);

  void AddPoint(rt::Ref<BezierPoint> point);
  BezierPoint& AddPointAt(rt::Vec3 position);
  void RemovePoint(rt::Ref<BezierPoint> point);
  std::vector<rt::Ref<BezierPoint>> GetAnchorPoints() const { return points; }
  /// -1 when it is not one of this curve's.
  int GetPointIndex(rt::Ref<BezierPoint> point) const;
  int pointCount() const { return static_cast<int>(points.size()); }
  /// None outside the list.
  rt::Ref<BezierPoint> operator[](int index) const;

  bool dirty() const { return _dirty; }
  /// The curve is measured again when it is next used.
  void SetDirty() { _dirty = true; }

  static rt::Vec3 GetPoint(const BezierPoint& p1, const BezierPoint& p2, float t);
  static float ApproximateLength(const BezierPoint& p1, const BezierPoint& p2, int resolution);

  void Verify() override;

 protected:
  void OnCreate() override;

 private:
  int segmentCount() const;
  const BezierPoint& PointAt(int index) const;

  bool _close = false;
  std::vector<rt::Ref<BezierPoint>> points;

  bool _dirty = true;
  float _length = 0;
  std::vector<float> shares;        ///< Of the length, for each segment.
  std::vector<float> distansCashe;  ///< The fraction of the length reached at each sample.
};
