#pragma once

#include "runtime/scene/Object.h"

/// Makes the particles of this object move with its grandparent, so that smoke trails behind its parent.
class ParticleSmokeSetting : public rt::Component {
 protected:
  void OnFirstFrame() override;
};
