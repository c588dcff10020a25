#pragma once

#include "runtime/scene/Object.h"

/// Lets a clip end its effect with the event `Call`.
class DestroyEffect : public rt::Component {
 public:
  static void Describe(rt::Type<DestroyEffect>& type);

  bool isDestroy = true;

  void Call();
};
