#pragma once

#include "runtime/scene/Component.h"

namespace rt {

/// Fades or disables its object and everything below it as one. Nested groups combine.
class CanvasGroup : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  /// At 0 nothing in the group stops the pointer or answers it.
  float alpha = 1;
  /// When false, the controls in the group are disabled.
  bool usable = true;
  /// When false, the pointer goes through the group.
  bool solid = true;
};

}  // namespace rt
