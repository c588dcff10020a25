/*
 * Offsets each child once by its cell, counting along the rows.
 */
#include "runtime/ui/Grid.h"

#include <utility>

#include "runtime/scene/Object.h"

namespace rt {

void Grid::Describe(Type<Grid>& type) {
  // A copy of an arranged grid has its children in their cells already.
  RT_FIELDS(type, step, columns, centered, isArranged);
}
RT_REGISTER(Grid);

void Grid::OnCreate() {
  const int count = transform().childCount();
  // The flag is set even when there are no children, so a later call moves nothing.
  if (std::exchange(isArranged, true) || count == 0) return;
  const int perRow = columns > 0 ? std::min(columns, count) : step.x != 0 ? count : 1;
  const Vec2 lastCell(perRow - 1, (count - 1) / perRow);
  // Five children in three columns with a step of (100, -50) have lastCell (2, 1), so start is
  // (-100, 25) and the fifth child moves by (0, -25).
  const Vec2 start = centered ? -lastCell * step / 2.0F : Vec2();

  int index = 0;
  for (Transform& child : transform().children()) {
    const Vec2 cell(index % perRow, index / perRow);
    child.localPosition(child.localPosition() + Vec3(start + cell * step, 0));
    ++index;
  }
}

}  // namespace rt
