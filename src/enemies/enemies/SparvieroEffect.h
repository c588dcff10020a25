#pragma once

#include "runtime/scene/Object.h"

/// Lets effects such as exhaust flames trail behind their places on a machine.
class SparvieroEffect : public rt::Component {
 public:
  static void Describe(rt::Type<SparvieroEffect>& type);

  std::vector<rt::Ref<rt::Transform>> effects;
  float speed = 1;  ///< The share of the way that they catch up each frame.

 protected:
  void OnCreate() override;
  void OnActivate() override { isNew = true; }
  void OnFrame() override;

 private:
  std::vector<rt::Vec3> basePosition;  ///< Local.
  std::vector<rt::Vec3> lastPosition;  ///< In the world.
  bool isNew = true;                   ///< A pooled copy's effects must not fly in from where it last was.
};
