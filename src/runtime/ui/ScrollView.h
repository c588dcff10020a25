#pragma once

#include "runtime/ui/Handlers.h"
#include "runtime/ui/Mask.h"

namespace rt {

class RectTransform;

/// A window on a taller rectangle, which a drag or the wheel moves up and down. It needs a solid graphic on
/// or below its object for the pointer to hit.
class ScrollView : public Mask, public PressHandler, public DragHandler, public WheelHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  /// A child anchored at the top. If it has a Text, its height follows the text.
  Ref<RectTransform> content;

  /// How far it is scrolled: 0 shows the top and 1 the bottom, where it then stays as the content grows.
  float position() const;
  void position(float value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void OnCreate() override;
  void OnAfterFrame() override;

 private:
  float Range() const;
  /// Moves the content up by canvas units.
  void Scroll(float distance);

  float offset = 0;
  float speed = 0;  ///< Canvas units a frame.
  bool isDragged = false;
  bool staysAtBottom = false;
};

}  // namespace rt
