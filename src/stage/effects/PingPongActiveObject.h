#pragma once

#include "runtime/scene/Object.h"

/// Blinks an object, also while the game is paused.
class PingPongActiveObject : public rt::Component {
 public:
  static void Describe(rt::Type<PingPongActiveObject>& type);

  rt::Ref<rt::Object> target;
  float switchTime = 0.5F;

 protected:
  void OnActivate() override;
  void OnFrame() override;

 private:
  float timer = 0;
};
