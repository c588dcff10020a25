#pragma once

#include "runtime/scene/Component.h"

/// Fits the cameras and canvases below it to the largest 16:9 picture on the screen, then removes itself.
class CameraAspectFitter : public rt::Component {
 public:
  /// The picture in fractions of the screen; zero until a fitter has run.
  static rt::Rect aspRect() { return rect; }
  /// The screen's width over its height.
  static float asp();

 protected:
  void OnCreate() override;

 private:
  void Fit() const;

  static inline rt::Rect& rect = rt::Static<rt::Rect>();
};
