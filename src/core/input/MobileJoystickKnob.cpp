/*
 * Keeps one axis value that a drag or two keys set through SetAxis, and draws the knob from it on
 * a curve between two points. OnAfterFrame places the knob after the input of the frame, so it
 * shows whichever source wrote last. isTouch holds the keys off until the finger is released.
 */
#include "core/input/MobileJoystickKnob.h"

#include "runtime/input/Input.h"
#include "runtime/input/VirtualInput.h"
#include "runtime/ui/Canvas.h"
#include "stage/timeline/BezierCurve.h"
#include "stage/timeline/BezierPoint.h"

void MobileJoystickKnob::Describe(rt::Type<MobileJoystickKnob>& type) {
  RT_FIELDS(type, transKnob, minPoint, maxPoint, keyName, enableKey, inputKeyMin, inputKeyMax);
  type.RunEarly();
}
RT_REGISTER(MobileJoystickKnob);

void MobileJoystickKnob::OnActivate() {
  FindCanvas();
  rt::VirtualInput::RegisterAxis(keyName);
  isTouch = false;
  Require(transKnob && minPoint && maxPoint, "transKnob, minPoint or maxPoint");
}

void MobileJoystickKnob::OnDeactivate() {
  SetAxis(0);
  rt::VirtualInput::UnregisterAxis(keyName);
}

void MobileJoystickKnob::OnFrame() {
  if (!enableKey || isTouch) return;
  // Neither key, or both at once, gives 0, so the knob returns to the middle without a separate
  // release step.
  SetAxis(static_cast<float>(rt::Input::Held(inputKeyMax)) -
          static_cast<float>(rt::Input::Held(inputKeyMin)));
}

void MobileJoystickKnob::OnAfterFrame() {
  if (!transKnob || !minPoint || !maxPoint) return;
  transKnob->position(BezierCurve::GetPoint(*minPoint, *maxPoint, (axis + 1) / 2));
}

void MobileJoystickKnob::OnDrag(const rt::PointerEvent& event) {
  // CanvasX uses the canvas without a check of its own, so it is tested here.
  if (!canvas || !minPoint || !maxPoint) return;
  isTouch = true;
  const float x = ScreenToCanvasPosition(event.position).x;
  // Only the horizontal position counts. A quarter of the way from minPoint to maxPoint gives 2 *
  // 0.25 - 1 = -0.5; OnAfterFrame undoes this mapping.
  SetAxis(2 * rt::Progress(CanvasX(*minPoint), CanvasX(*maxPoint), x) - 1);
}

void MobileJoystickKnob::OnPointerUp(const rt::PointerEvent& /*event*/) {
  isTouch = false;
  SetAxis(0);
}

void MobileJoystickKnob::SetAxis(float value) {
  axis = value;
  rt::VirtualInput::WriteAxis(keyName, value);
}

float MobileJoystickKnob::CanvasX(const BezierPoint& point) const {
  return canvas->transform().PointToLocal(point.position()).x;
}
