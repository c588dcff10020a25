#pragma once

#include "runtime/math/Math.h"

/// What a component derives from to hear the event system. A pointer event goes to the nearest object, at or
/// above the graphic that was hit, with a live handler of its kind.
namespace rt {

/// A finger or the mouse.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position;     ///< Screen pixels from the bottom left.
  Vec2 canvasDelta;  ///< The movement since the previous event, in units of the handler's canvas.
};

enum class MoveDirection { None, Left, Right, Up, Down };

class PressHandler {
 public:
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  /// Follows every press, wherever it ends; also when a drag handler further up takes the finger over.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  /// After OnPointerUp, if the finger was lifted over the object that it pressed.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  /// In each frame in which the finger moves.
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnDragEnd(const PointerEvent& /*event*/) {}
};

/// Unlike the others, it hears of the pointer over anything below it, whatever handlers lie between.
class HoverHandler {
 public:
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}
};

class WheelHandler {
 public:
  virtual ~WheelHandler() = default;
  /// Away from the player is positive.
  virtual void OnWheel(float notches) = 0;
};

/// Hears what happens to its own object as the selected one. Each `bool` answers whether the event was used.
class SelectionHandler {
 public:
  virtual ~SelectionHandler() = default;
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  virtual bool OnMove(MoveDirection /*direction*/) { return false; }
  virtual bool OnSubmit() { return false; }
  virtual bool OnCancel() { return false; }
};

}  // namespace rt
