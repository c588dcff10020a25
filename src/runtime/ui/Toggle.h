#pragma once

#include "runtime/assets/EventList.h"
#include "runtime/ui/Selectable.h"

namespace rt {

/// A switch that a tap or a submit turns over.
class Toggle : public Selectable {
 public:
  static void Describe(Type<Toggle>& type);

  Ref<Object> onMark;   ///< Shown while it is on; optional.
  Ref<Object> offMark;  ///< Shown while it is off; optional.
  EventList onChange;   ///< Gets the new state, whoever changed it.

  bool isOn() const { return _isOn; }
  void isOn(bool value);

  const EventList* actions() const override { return &onChange; }
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnActivate() override;
  void Use() override { isOn(!_isOn); }

 private:
  void ShowMarks() const;

  bool _isOn = false;
};

}  // namespace rt
