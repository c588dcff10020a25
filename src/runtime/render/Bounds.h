#pragma once

#include <array>
#include <limits>

#include "runtime/math/Math.h"

namespace rt {

/// A box along the axes. It starts out empty.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool empty() const { return min.x > max.x; }
  Vec3 center() const { return (min + max) * 0.5F; }
  Vec3 halfSize() const { return (max - min) * 0.5F; }

  void Include(Vec3 point, float radius = 0) {
    min = glm::min(min, point - radius);
    max = glm::max(max, point + radius);
  }

  /// The box around this one once it is transformed.
  Bounds Transformed(const Mat4& matrix) const {
    if (empty()) return {};
    const Vec3 middle(matrix * Vec4(center(), 1));
    const Vec3 half = halfSize();
    const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                       glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
  }
};

/// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  }

  /// May also hold for a box just off a corner. Never for an empty box or one with a NaN.
  bool Touches(const Bounds& box) const {
    if (box.empty()) return false;
    const Vec3 center = box.center();
    const Vec3 half = box.halfSize();
    for (const Vec4& plane : planes) {
      const Vec3 inward(plane);
      if (!(glm::dot(inward, center) + glm::dot(glm::abs(inward), half) + plane.w >= 0)) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> planes;
};

}  // namespace rt
