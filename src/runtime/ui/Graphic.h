#pragma once

#include "runtime/scene/Component.h"

namespace rt {

class Painter;

/// Something that shows in its object's rectangle on a canvas. Children are drawn over their parents, and
/// later children over earlier ones. A disabled graphic neither shows nor stops the pointer.
class Graphic : public Component {
 public:
  static void Describe(Type<Graphic>& type);

  Color color = WHITE;
  /// Whether the pointer hits it, however transparent it is.
  bool solid = true;
  /// Multiplies `color`. It belongs to a ControlLook, which leaves `color` to the game.
  Color tint = WHITE;

  /// What the graphic takes up, given its object's rectangle.
  virtual Rect Bounds(const Rect& area) const { return area; }
  /// Draws it, in its object's own space. The painter applies `tint` and the groups' alpha.
  virtual void Paint(Painter& painter, const Rect& bounds) = 0;
};

}  // namespace rt
