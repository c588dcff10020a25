#pragma once

#include "runtime/math/Math.h"

namespace rt {

/// Takes points of one plane to another: moved, turned and scaled.
struct Mapping {
  Vec2 origin;
  Vec2 x{1, 0};
  Vec2 y{0, 1};

  Vec2 operator()(Vec2 point) const { return origin + Direction(point); }
  Vec2 Direction(Vec2 vector) const { return x * vector.x + y * vector.y; }

  /// The point that is taken to `point`. NaN or infinite when the plane is squashed flat, so that no
  /// rectangle contains it.
  Vec2 Undo(Vec2 point) const {
    const Vec2 d = point - origin;
    return Vec2(d.x * y.y - d.y * y.x, d.y * x.x - d.x * x.y) / (x.x * y.y - x.y * y.x);
  }

  /// The upright rectangle around what `area` is taken to.
  Rect Around(const Rect& area) const {
    const Vec2 size = glm::abs(x * area.width) + glm::abs(y * area.height);
    const Vec2 corner = (*this)(area.center()) - size / 2.0F;
    return {corner.x, corner.y, size.x, size.y};
  }

  /// First `inner`, then this one.
  Mapping operator*(const Mapping& inner) const {
    return {(*this)(inner.origin), Direction(inner.x), Direction(inner.y)};
  }
};

inline Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

/// Without size where the two do not meet.
inline Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min(), b.min());
  return Between(min, glm::max(min, glm::min(a.max(), b.max())));
}

inline bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace rt
