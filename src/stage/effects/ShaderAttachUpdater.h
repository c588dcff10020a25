#pragma once

#include "runtime/scene/Object.h"

/// Gives the materials of this object's particles, and of the meshes on and below it, their shaders anew by
/// name.
class ShaderAttachUpdater : public rt::Component {
 protected:
  void OnCreate() override;
};
