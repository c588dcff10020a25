#pragma once

#include "runtime/scene/Component.h"

namespace rt {

/// Spreads its children over rows and columns, once, on creation. Each is moved by its cell's offset from
/// where it would be otherwise; hidden children keep their cells.
class Grid : public Component {
 public:
  static void Describe(Type<Grid>& type);

  /// From one column to the next, and from one row to the next.
  Vec2 step;
  /// Left out, the children form one row, or one column when `step.x` is 0.
  int columns = 0;
  /// Moves the middle of the whole block, rather than the first cell, to where the children would be.
  bool centered = true;

 protected:
  void OnCreate() override;

 private:
  bool isArranged = false;
};

}  // namespace rt
