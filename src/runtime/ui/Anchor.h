#pragma once

#include "runtime/math/Math.h"

namespace rt {

/// A point of a rectangle, or a line or area across it.
// clang-format off
enum class Anchor {
  TopLeft,    Top,    TopRight,    StretchTop,
  Left,       Center, Right,       StretchX,
  BottomLeft, Bottom, BottomRight, StretchBottom,
  StretchLeft, StretchY, StretchRight, Stretch,
};
// clang-format on

/// What an anchor covers, in fractions of the rectangle from its bottom left. A point has no size.
constexpr Rect SpanOf(Anchor anchor) {
  constexpr int STRETCHED = 3;
  const int column = static_cast<int>(anchor) % 4;
  const int row = static_cast<int>(anchor) / 4;
  return {column == STRETCHED ? 0 : column * 0.5F, row == STRETCHED ? 0 : 1 - row * 0.5F,
          column == STRETCHED ? 1.0F : 0, row == STRETCHED ? 1.0F : 0};
}

/// A rectangle of `size` that shares the point at `fraction` with `area`.
inline Rect Aligned(Vec2 size, const Rect& area, Vec2 fraction) {
  const Vec2 corner = area.min() + (area.size() - size) * fraction;
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace rt
