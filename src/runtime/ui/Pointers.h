#pragma once

#include <vector>

#include "runtime/input/Controls.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/Handlers.h"

namespace rt {

/// Turns the frame's touches, the mouse's movement and the wheel into events for the pointer handlers.
class Pointers {
 public:
  void Process();

 private:
  /// A finger that is down, and the objects that it went to.
  struct Finger {
    int id = 0;
    Vec2 start;
    Vec2 position;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool isDragging = false;

    PointerEvent EventFor(const Object& receiver, Vec2 previous) const;
    void Move(Vec2 to);
    void EndPress(bool mayClick);
    void Lift(bool mayClick);
  };

  void Press(const Touch& touch);
  void Hover(Ref<Object> top);

  std::vector<Finger> fingers;
  std::vector<Ref<Object>> hovered;
  Vec2 mousePosition;
};

}  // namespace rt
