#pragma once

#include <array>
#include <optional>
#include <variant>

#include "runtime/math/Math.h"

/// The geometry behind contacts and rays. Everything here is in world space.
namespace rt::shapes {

/// An axis-aligned box around something.
struct Bounds {
  Vec3 min;
  Vec3 max;

  bool Overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
           min.z <= other.max.z && other.min.z <= max.z;
  }

  /// False for NaN, and for numbers so large that reckoning with them overflows.
  bool isMeasurable() const {
    constexpr float LIMIT = 1e15F;
    return min.x > -LIMIT && min.y > -LIMIT && min.z > -LIMIT && max.x < LIMIT && max.y < LIMIT &&
           max.z < LIMIT;
  }
};

struct Sphere {
  Vec3 center;
  float radius = 0;
};

/// Every point within `radius` of the segment from `from` to `to`.
struct Capsule {
  Vec3 from;
  Vec3 to;
  float radius = 0;
};

struct Box {
  Vec3 center;
  std::array<Vec3, 3> axes;  ///< Of unit length, at right angles.
  Vec3 halfSize;
};

using Shape = std::variant<Sphere, Capsule, Box>;

/// Where a ray enters a shape.
struct Entry {
  float distance = 0;
  Vec3 normal;
};

Bounds BoundsOf(const Shape& shape);

/// The point of the filled shape nearest to `point`: `point` itself when that is inside.
Vec3 NearestPoint(const Shape& shape, Vec3 point);

bool Touch(const Shape& a, const Shape& b);

/// A point where two touching shapes meet.
Vec3 ContactPoint(const Shape& a, const Shape& b);

/// `direction` is of unit length. A ray that starts inside never enters.
std::optional<Entry> Enter(const Shape& shape, Vec3 origin, Vec3 direction);

/// A triangle is met from either side; the normal faces the ray.
std::optional<Entry> EnterTriangle(const std::array<Vec3, 3>& corners, Vec3 origin, Vec3 direction);

}  // namespace rt::shapes
