#pragma once

#include "runtime/scene/Object.h"

/// Shows or hides the overlay that the options lay over the picture. It outlives every scene.
class ScreenFilter : public rt::Component {
 public:
  static inline auto& instance = rt::Static<rt::Ref<ScreenFilter>>();

  static void Describe(rt::Type<ScreenFilter>& type);

  rt::Ref<rt::Object> filterObj;
  bool isFilterOn = false;

  /// Changes nothing without an overlay.
  void SetFilter(bool flgOn);
  bool isFilter() const { return isFilterOn; }

  void OnFieldsChanged() override { SetFilter(isFilterOn); }

 protected:
  void OnCreate() override;
};
