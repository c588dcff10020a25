/*
 * Scrolls content by an offset between 0 and Range. Pointer and wheel handlers change only offset
 * and speed; OnAfterFrame applies them to the content once a frame, after bringing its height up
 * to date.
 */
#include "runtime/ui/ScrollView.h"

#include "runtime/scene/Object.h"
#include "runtime/ui/RectTransform.h"
#include "runtime/ui/Text.h"

namespace rt {
namespace {

constexpr float UNITS_PER_NOTCH = 60;
/// The share of its speed that a fling keeps from frame to frame, and that a resting finger leaves it.
constexpr float GLIDE = 0.94F;
constexpr float GRIP = 0.6F;
constexpr float STOPPING_SPEED = 0.1F;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) { RT_FIELDS(type, content); }
RT_REGISTER(ScrollView);

float ScrollView::position() const { return staysAtBottom ? 1 : Progress(0, Range(), offset); }

void ScrollView::position(float value) {
  offset = Clamp01(value) * Range();
  staysAtBottom = value >= 1;
  speed = 0;
}

void ScrollView::Scroll(float distance) {
  offset = Clamp(offset + distance, 0, Range());
  // Any drag, fling or wheel step releases the bottom; setting position to 1 pins it again.
  staysAtBottom = false;
}

void ScrollView::OnPointerDown(const PointerEvent& /*event*/) { speed = 0; }

void ScrollView::OnDrag(const PointerEvent& event) {
  isDragged = true;
  speed = event.canvasDelta.y;
  Scroll(speed);
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) { isDragged = false; }

// One notch away from the player takes 60 off the offset, towards the top.
void ScrollView::OnWheel(float notches) { Scroll(-notches * UNITS_PER_NOTCH); }

void ScrollView::OnCreate() { Require(static_cast<bool>(content), "content"); }

void ScrollView::OnAfterFrame() {
  if (!content) return;
  // Comes first, because Range depends on this height.
  if (const Text* text = content->object().As<Text>()) content->size.y = text->PreferredHeight();
  if (!isDragged && std::abs(speed) > STOPPING_SPEED) Scroll(speed);
  // A finger that rests sends no OnDrag, so a speed of 10 falls to 6, then 3.6, and lifting it
  // late hardly flings. A released fling goes from 10 to 9.4.
  speed *= isDragged ? GRIP : GLIDE;
  offset = staysAtBottom ? Range() : Clamp(offset, 0, Range());
  content->at({content->at().x, offset});
}

float ScrollView::Range() const {
  // Content 500 high in a window of 300 can move by 200; shorter content cannot move.
  return content ? std::max(0.0F, content->area().height - RectTransform::AreaOf(object()).height) : 0;
}

}  // namespace rt
