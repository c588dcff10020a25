#pragma once

#include <optional>
#include <span>
#include <vector>

#include "runtime/math/Math.h"

namespace rt {

/// The Catmull-Rom curve through `nodes` at `fraction` (held within 0..1). Every segment takes an equal share
/// of the fraction, whatever its length. The end nodes serve as their own outer control points. Zero without
/// nodes.
Vec3 CatmullRomPoint(std::span<const Vec3> nodes, float fraction);

/// A Catmull-Rom curve measured by arc length: equal steps of the fraction are equal distances.
class Spline {
 public:
  /// The curve from the first node to the last; it doubles the end nodes itself. None with fewer than two
  /// nodes, or when the curve has no length or no finite one.
  static std::optional<Spline> Through(std::span<const Vec3> nodes);

  /// The point at `fraction` (held within 0..1) of the length.
  Vec3 PointAt(float fraction) const;

  /// Always above zero.
  float length() const { return distances.back(); }

 private:
  explicit Spline(std::span<const Vec3> nodes);

  std::vector<Vec3> nodes;
  std::vector<float> distances;  ///< From the start to each of the evenly spread samples.
};

}  // namespace rt
