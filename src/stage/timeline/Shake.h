#pragma once

#include <vector>

#include "runtime/scene/Object.h"

/// What the shakes share: a random offset that changes every `timeAxisCycle` seconds, for `time` seconds.
/// A shake runs while its component is enabled.
class Shake : public rt::Component {
 public:
  static void Describe(rt::Type<Shake>& type);

  rt::Vec3 axis = rt::ONE;  ///< The reach along each axis, as a factor of `length`.
  float length = 1;
  float time = 1;
  float timeAxisCycle = 0;

 protected:
  void OnCreate() override { enabled(false); }

  /// Lets a frame pass. Answers whether the shake goes on.
  bool Advance();

  rt::Vec3 pos;   ///< The place at rest.
  rt::Vec3 dist;  ///< The present offset.
  float timer = 0;
  float limitCycleTimer = 0;
};

/// Shakes its object's local position.
class ObjectShake : public Shake {
 public:
  static void Describe(rt::Type<ObjectShake>& type);

  void PlayShake() { enabled(true); }

 protected:
  void OnActivate() override;
  void OnFrame() override;
};

class CameraShakeChildlen;

/// Shakes the picture of its camera and of the cameras below it. They move only while they draw, so the play
/// area holds still.
class CameraShake : public Shake {
 public:
  virtual void PlayShake(rt::Vec3 shakeAxis, float shakeLength, float seconds, float cycle);

 protected:
  void OnCreate() override;
  void OnActivate() override { timer = 0; }
  void OnFrame() override;
  void OnBeforeCull() override;
  void OnAfterRender() override;

 private:
  void Enable(bool isOn);

  std::vector<rt::Ref<CameraShakeChildlen>> csChild;
};

/// Follows the shake of the camera above it.
class CameraShakeChildlen : public CameraShake {
 public:
  void PlayShake(rt::Vec3 /*shakeAxis*/, float /*shakeLength*/, float /*seconds*/, float /*cycle*/) override {
  }
  void SetDist(rt::Vec3 value) { dist = value; }

 protected:
  void OnCreate() override { enabled(false); }
  void OnActivate() override {}
  void OnFrame() override {}
};
