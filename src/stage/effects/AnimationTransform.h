#pragma once

#include "runtime/scene/Object.h"

/// Copies animated values to its object's local transform, each only while its flag is set.
class AnimationTransform : public rt::Component {
 public:
  static void Describe(rt::Type<AnimationTransform>& type);

  rt::Vec3 position;
  rt::Vec3 rotation;
  rt::Vec3 scale = rt::ONE;
  bool enablePosition = false;
  bool enableRotation = false;
  bool enableScale = false;

 protected:
  void OnFrame() override;
};
