#pragma once

#include <memory>

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"

namespace rt {

class Material;

/// The fog, the sky and the ambient light.
struct EnvironmentSettings {
  bool fog = false;
  Color fogColor{0.5F, 0.5F, 0.5F, 1};
  float fogStart = 500;  ///< Distances in front of the camera.
  float fogEnd = 1000;
  std::shared_ptr<Material> sky;                ///< Optional.
  Color skyAmbient{0.46F, 0.5F, 0.58F, 1};      ///< Falls on what faces up.
  Color groundAmbient{0.26F, 0.24F, 0.28F, 1};  ///< Falls on what faces down.
};

/// A scene's own fog, sky and ambient light, which become the current ones each time it is activated.
class Environment : public Component, public EnvironmentSettings {
 public:
  static void Describe(Type<Environment>& type);

  /// What the cameras draw with; code may change it at any time.
  static EnvironmentSettings& current();

 protected:
  void OnActivate() override;
};

}  // namespace rt
