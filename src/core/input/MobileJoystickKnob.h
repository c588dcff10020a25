#pragma once

#include <string>

#include "core/input/UIInputPosition.h"
#include "runtime/input/Controls.h"
#include "runtime/ui/Handlers.h"

class BezierPoint;

/// A slider that drives one virtual axis from -1 to 1 and springs back to the middle.
class MobileJoystickKnob : public UIInputPosition, public rt::PressHandler, public rt::DragHandler {
 public:
  static void Describe(rt::Type<MobileJoystickKnob>& type);

  rt::Ref<rt::Transform> transKnob;
  rt::Ref<BezierPoint> minPoint;  ///< The ends of the knob's track.
  rt::Ref<BezierPoint> maxPoint;
  std::string keyName;  ///< Of the axis.
  bool enableKey = true;
  rt::Key inputKeyMin = rt::Key::A;
  rt::Key inputKeyMax = rt::Key::B;

  void OnPointerDown(const rt::PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const rt::PointerEvent& event) override;
  void OnPointerUp(const rt::PointerEvent& event) override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;
  void OnAfterFrame() override;

 private:
  void SetAxis(float value);
  float CanvasX(const BezierPoint& point) const;

  float axis = 0;
  bool isTouch = false;
};
