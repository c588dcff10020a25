#pragma once

#include "runtime/assets/EventList.h"
#include "runtime/ui/Selectable.h"

namespace rt {

class RectTransform;

/// A value between two ends, from left to right. One that is not usable serves as a gauge.
class Slider : public Selectable, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);

  float min = 0;
  float max = 1;
  bool whole = false;         ///< Only whole numbers.
  float step = 0;             ///< What a move to the side adds. Left out, 1 when `whole`, else a twentieth.
  Ref<RectTransform> fill;    ///< Stretched over its parent up to the value; optional.
  Ref<RectTransform> handle;  ///< Anchored at the value along its parent; optional.
  EventList onChange;         ///< Gets the new value, whoever changed it.

  float value() const { return _value; }
  /// Held within the ends.
  void value(float wanted);
  /// Changes the value by a number of steps.
  void Nudge(int steps);

  const EventList* actions() const override { return &onChange; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool OnMove(MoveDirection direction) override;

 protected:
  void OnActivate() override;
  void OnAfterFrame() override;

 private:
  void Show() const;

  float _value = 0;
};

}  // namespace rt
