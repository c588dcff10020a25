#pragma once

#include "runtime/scene/Object.h"

/// Moves its object steadily along its own axes.
class EffectMove : public rt::Component {
 public:
  static void Describe(rt::Type<EffectMove>& type);

  rt::Vec3 move = rt::FORWARD;
  float speed = 1;

 protected:
  void OnFrame() override;
};
