#pragma once

#include "runtime/scene/Object.h"

/// A gun on the transport, which follows the target within its arc.
class C17Cannon : public rt::Component {
 public:
  static constexpr float rotationLimit = 80;  ///< Degrees to either side of `baseRotation`.

  static void Describe(rt::Type<C17Cannon>& type);

  float baseRotation = 0;
  float maxRotationSpeed = 80;
  float rotationSmoothTime = 0.5F;
  bool isTargetting = true;

  void StartTargetting() { isTargetting = true; }

 protected:
  void OnFrame() override;

 private:
  float WithinArc(float angle) const;

  float _rotationVelocity = 0;
};
