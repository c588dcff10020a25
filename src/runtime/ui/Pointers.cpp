/*
 * Follows each finger from press to lift and tells the objects concerned. Each frame, known
 * fingers move or lift first, then new touches press, and then mouse hover and wheel are handled.
 * Handlers may change the scene, so each hit test makes a new Reach.
 */
#include "runtime/ui/Pointers.h"

#include <utility>

#include "runtime/input/Input.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Reach.h"

namespace rt {
namespace {

/// Canvas units that a finger may wander on a button before a scrolling parent takes it over.
constexpr float DRAG_THRESHOLD = 10;

}  // namespace

void Pointers::Process() {
  const std::span<const Touch> touches = Input::touches();
  for (Finger& finger : fingers) {
    const auto touch = std::ranges::find(touches, finger.id, &Touch::fingerId);
    // A touch that begins under a known id is a new one: the old press ends without a click, and
    // the loop below starts the new press.
    const bool isLost = touch == touches.end() || touch->phase == TouchPhase::Began;
    if (!isLost) finger.Move(touch->position);
    if (!isLost && touch->isDown()) continue;
    // The last movement has been delivered by now. Only a touch that ended properly may click; a
    // vanished or cancelled one just hears OnPointerUp.
    finger.Lift(!isLost && touch->phase == TouchPhase::Ended);
    // The mouse still points at something after its button is released, but a lifted finger points
    // at nothing.
    Hover(finger.id == MOUSE_FINGER ? Reach().TopAt(finger.position) : nullptr);
    finger.id = -1;
  }
  std::erase_if(fingers, [](const Finger& finger) { return finger.id < 0; });
  for (const Touch& touch : touches) {
    if (touch.phase == TouchPhase::Began) Press(touch);
  }

  const bool hasMoved = std::exchange(mousePosition, Input::pointerPosition()) != Input::pointerPosition();
  if (hasMoved && touches.empty()) Hover(Reach().TopAt(mousePosition));
  if (Input::wheel() != 0) {
    Tell<WheelHandler>(NearestWith<WheelHandler>(Reach().TopAt(mousePosition)),
                       [](WheelHandler& handler) { handler.OnWheel(Input::wheel()); });
  }
}

void Pointers::Press(const Touch& touch) {
  const Ref<Object> top = Reach().TopAt(touch.position);
  Hover(top);
  Finger finger{touch.fingerId, touch.position, touch.position, NearestWith<PressHandler>(top),
                NearestWith<DragHandler>(top)};
  // An object answers one finger at a time, so that two cannot click it twice or pull it two ways.
  for (const Finger& other : fingers) {
    if (other.pressed == finger.pressed) finger.pressed = nullptr;
    if (other.dragged == finger.dragged) finger.dragged = nullptr;
  }
  // A drag starts at once unless a different object took the press. A button in a scrolling parent
  // holds the drag back until the finger has gone DRAG_THRESHOLD.
  finger.isDragging = finger.dragged && (!finger.pressed || finger.pressed == finger.dragged);
  fingers.push_back(finger);
  Tell<PressHandler>(finger.pressed, [&](PressHandler& handler) {
    handler.OnPointerDown(finger.EventFor(*finger.pressed, finger.position));
  });
}

/// The pointer is over `top` and everything above it.
void Pointers::Hover(Ref<Object> top) {
  // Exits are told before enters. Objects that are still at or above `top` stay in the list and
  // hear nothing.
  std::erase_if(hovered, [&](Ref<Object> object) {
    if (object && top && top->transform().IsWithin(object->transform())) return false;
    Tell<HoverHandler>(object, [](HoverHandler& handler) { handler.OnPointerExit(); });
    return true;
  });
  for (Ref<Transform> level = top ? &top->transform() : nullptr; level; level = level->parent()) {
    const Ref<Object> object = level->object();
    if (std::ranges::find(hovered, object) != hovered.end()) continue;
    hovered.push_back(object);
    Tell<HoverHandler>(object, [](HoverHandler& handler) { handler.OnPointerEnter(); });
  }
}

PointerEvent Pointers::Finger::EventFor(const Object& receiver, Vec2 previous) const {
  const Ref<Canvas> canvas = receiver.GetInParents<Canvas>();
  if (!canvas) return {id, position, position - previous};
  // Pixels become canvas units: 30 pixels at a scale of 3 are 10 units.
  return {id, position, (position - previous) / canvas->scale()};
}

void Pointers::Finger::Move(Vec2 to) {
  const Vec2 previous = std::exchange(position, to);
  if (to == previous || !dragged) return;
  if (!isDragging) {
    // Measured from the start, so slow movement adds up. After steps of 6 and 5 units in one
    // direction the drag begins at 11, and its first OnDrag hears only the 5.
    if (glm::length(EventFor(*dragged, start).canvasDelta) < DRAG_THRESHOLD) return;
    isDragging = true;
    EndPress(false);
  }
  Tell<DragHandler>(dragged, [&](DragHandler& handler) { handler.OnDrag(EventFor(*dragged, previous)); });
}

void Pointers::Finger::EndPress(bool mayClick) {
  // Cleared before any handler runs, so that a press ends once, whether a drag or the lift ends
  // it.
  const Ref<Object> object = std::exchange(pressed, nullptr);
  if (!object) return;
  // Built before OnPointerUp, whose handler might destroy the object.
  const PointerEvent event = EventFor(*object, position);
  Tell<PressHandler>(object, [&](PressHandler& handler) { handler.OnPointerUp(event); });
  if (mayClick && NearestWith<PressHandler>(Reach().TopAt(position)) == object) {
    Tell<PressHandler>(object, [&](PressHandler& handler) { handler.OnPointerClick(event); });
  }
}

void Pointers::Finger::Lift(bool mayClick) {
  EndPress(mayClick);
  if (!isDragging) return;
  // Previous and current position are the same here, so the delta of OnDragEnd is zero.
  Tell<DragHandler>(dragged, [&](DragHandler& handler) { handler.OnDragEnd(EventFor(*dragged, position)); });
}

}  // namespace rt
