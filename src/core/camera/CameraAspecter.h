#pragma once

#include "runtime/scene/Component.h"

namespace rt {
class CanvasScaler;
class RectTransform;
}  // namespace rt

// The older way of fitting the picture, which CameraAspectFitter has replaced.

/// Removes itself at once.
class CameraAspecter : public rt::Component {
 public:
  static constexpr rt::Rect rect{};

  void OnUpdateAspect() {}

 protected:
  void OnCreate() override { RemoveComponent(); }
};

/// Sizes four bars to what `CameraAspecter::rect` leaves of the screen, then removes itself.
class CameraAspecter_LetterBox : public rt::Component {
 public:
  static void Describe(rt::Type<CameraAspecter_LetterBox>& type);

  rt::Ref<rt::RectTransform> rtTop, rtBottom, rtLeft, rtRight;
  rt::Ref<rt::CanvasScaler> scaler;

 protected:
  void OnFirstFrame() override;
};

class CameraAspecter_CanvasScaleShelter : public rt::Component {
 public:
  static void Describe(rt::Type<CameraAspecter_CanvasScaleShelter>& type);

  rt::Vec2 referenceResolution;
};
