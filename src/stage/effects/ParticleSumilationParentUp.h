#pragma once

#include "runtime/scene/Object.h"

namespace rt {
class ParticleSystem;
}

/// Makes particles move with the play field instead of with what emits them.
class ParticleSumilationParentUp : public rt::Component {
 public:
  static void Describe(rt::Type<ParticleSumilationParentUp>& type);

  rt::Ref<rt::ParticleSystem> part;  ///< This object's own when not set.

 protected:
  void OnActivate() override;
};
