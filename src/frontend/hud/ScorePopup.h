#pragma once

#include "runtime/math/Curve.h"
#include "runtime/scene/Component.h"

namespace rt {
class Image;
class RectTransform;
}  // namespace rt

/// A label that rises and fades each time it is activated, then hides itself.
class ScorePopup : public rt::Component {
 public:
  static void Describe(rt::Type<ScorePopup>& type);

  rt::Ref<rt::Image> image;
  float length = 20;  ///< Canvas units.
  float time = 1;     ///< Scaled seconds.
  rt::Curve curvePos = rt::Curve::Line(0, 0, 1, 1);
  rt::Curve curveFade = rt::Curve::Line(0, 0, 1, 1);

  rt::RectTransform& trans();

 protected:
  void OnActivate() override;
  void OnFrame() override;

 private:
  rt::Vec2 posFrom, posTo;
  rt::Color colorFrom = rt::WHITE;
  rt::Color colorTo = rt::WHITE;
  float timer = 0;
  rt::Ref<rt::RectTransform> _trans;
};
