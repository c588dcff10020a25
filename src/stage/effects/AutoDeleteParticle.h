#pragma once

#include "runtime/scene/Object.h"

namespace rt {
class ParticleSystem;
}

/// Ends an effect when the duration of its particles is over. EffectManager pools the effects that have one.
class AutoDeleteParticle : public rt::Component {
 public:
  static void Describe(rt::Type<AutoDeleteParticle>& type);

  rt::Ref<rt::ParticleSystem> paricleSystem;  ///< This object's own when not set.

  void Delete();

 protected:
  void OnActivate() override;
  void OnDeactivate() override { StopRoutines(); }

 private:
  rt::Routine IEDeleteAfter(float seconds);
};
