#pragma once

#include "runtime/assets/EventList.h"
#include "runtime/ui/Selectable.h"

namespace rt {

/// Makes its calls when it is tapped or submitted.
class Button : public Selectable {
 public:
  static void Describe(Type<Button>& type);

  EventList onClick;

  /// Invokes `onClick` if the button is usable.
  void Click();

  const EventList* actions() const override { return &onClick; }
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void Use() override { Click(); }
};

}  // namespace rt
