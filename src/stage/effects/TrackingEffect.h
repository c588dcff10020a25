#pragma once

#include "runtime/scene/Object.h"

namespace rt {
class ParticleSystem;
}

/// Plays particles at a point of another object without making them its child.
class TrackingEffect : public rt::Component {
 public:
  static void Describe(rt::Type<TrackingEffect>& type);

  rt::Ref<rt::ParticleSystem> effect;
  rt::Ref<rt::Transform> transTrack;
  rt::Vec3 distPos;  ///< In the space of `transTrack`.

  void Play();
  void Emit();

 private:
  bool Place() const;
};
