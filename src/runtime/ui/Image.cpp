/*
 * Sizes and draws a sprite in nine cells cut by its border, or one plain rectangle while sprite or
 * texture is missing. Bounds turns a layout area into the rectangle to show; Paint fills the
 * rectangle it is given and lets `fill` cut cells off from the right.
 */
#include "runtime/ui/Image.h"

#include <array>

#include "runtime/scene/Object.h"
#include "runtime/ui/Painter.h"
#include "runtime/ui/RectTransform.h"

namespace rt {
namespace {

constexpr Rect WHOLE{0, 0, 1, 1};
constexpr Vec2 MIDDLE = WHOLE.center();

/// The edges of the three columns and rows into which a border divides a rectangle.
std::array<Vec2, 4> Cuts(const Rect& area, Vec2 border) {
  return {area.min(), area.min() + border, area.max() - border, area.max()};
}

}  // namespace

void Image::Describe(Type<Image>& type) {
  type.Extends<Graphic>();
  RT_FIELDS(type, sprite, slice, keepShape, fill);
}
RT_REGISTER(Image);

void Image::UseNativeSize() {
  RectTransform* rectangle = object().As<RectTransform>();
  if (rectangle && sprite) rectangle->size = sprite->nativeSize();
}

Rect Image::Bounds(const Rect& area) const {
  if (!sprite || !sprite->texture()) return area;
  const Vec2 native = sprite->nativeSize();
  if (area.size() == Vec2()) {
    const RectTransform* rectangle = object().As<RectTransform>();
    return Aligned(native, area, rectangle ? rectangle->pivotFraction() : MIDDLE);
  }
  if (!keepShape) return area;
  // The smaller ratio fits both sides: a 100 by 50 sprite in a 200 by 200 area grows by 2 to 200
  // by 100.
  return Aligned(native * std::min(area.width / native.x, area.height / native.y), area, MIDDLE);
}

void Image::Paint(Painter& painter, const Rect& bounds) {
  const Rect shown{bounds.x, bounds.y, bounds.width * Clamp01(fill), bounds.height};
  if (!sprite || !sprite->texture()) return painter.Draw(nullptr, shown, WHOLE, color);

  // In a rectangle that is too small for them the borders shrink together, and the corners keep their shape.
  const Vec2 native = sprite->nativeSize();
  // At most half the native size, so that opposite borders cannot cross.
  const Vec2 border = glm::clamp(slice, Vec2(), native / 2.0F);
  const Vec2 room = bounds.size() / glm::max(2.0F * border, MIN_LENGTH);
  // With borders of 20 and bounds 30 wide, room.x is 30 / 40, so both shrink to 15 and meet.
  const std::array edges = Cuts(bounds, border * std::min({1.0F, room.x, room.y}));
  const std::array uvs = Cuts(WHOLE, border / native);

  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell = Between({edges[column].x, edges[row].y}, {edges[column + 1].x, edges[row + 1].y});
      const Rect visible = Intersection(cell, shown);
      // Empty cells must not reach uvAt, which divides by the cell's size.
      if (visible.width <= 0 || visible.height <= 0) continue;
      // A cell from 20 to 80 that is shown up to 50 ends halfway between its uvs, so `fill` crops
      // the texture without squeezing it.
      const auto uvAt = [&](Vec2 point) {
        return glm::mix(Vec2(uvs[column].x, uvs[row].y), Vec2(uvs[column + 1].x, uvs[row + 1].y),
                        (point - cell.min()) / cell.size());
      };
      painter.Draw(sprite->texture(), visible, Between(uvAt(visible.min()), uvAt(visible.max())), color);
    }
  }
}

}  // namespace rt
