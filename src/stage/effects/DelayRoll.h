#pragma once

#include "runtime/scene/Object.h"

/// Spins its object, from `delayTime` seconds after its activation.
class DelayRoll : public rt::Component {
 public:
  static void Describe(rt::Type<DelayRoll>& type);

  rt::Vec3 axis = rt::UP;
  float rollSpeed = 180;  ///< Degrees a second.
  float delayTime = 0.5F;

  void InActive() { isRoll = true; }

 protected:
  void OnCreate() override { initRotate = transform().localRotation(); }
  void OnActivate() override;
  void OnFrame() override;

 private:
  rt::Quat initRotate;
  bool isRoll = false;
};
