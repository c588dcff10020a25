#pragma once

#include <vector>

#include "runtime/scene/Object.h"

/// Turns its object between two poses. A clip animates `offset` and picks the pair of poses with `index`.
class AnimatorRoll : public rt::Component {
 public:
  struct Angle {
    static void Describe(rt::Type<Angle>& type);

    rt::Vec3 minAngle;
    rt::Vec3 maxAngle;
  };

  static void Describe(rt::Type<AnimatorRoll>& type);

  float offset = 0;  ///< 0..1.
  float index = 0;
  std::vector<Angle> angles;

 protected:
  void OnFrame() override;
};
