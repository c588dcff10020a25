#pragma once

#include "runtime/math/Math.h"
#include "runtime/scene/Component.h"

namespace rt {

/// The sun: parallel light along its object's +z. Of several, the one activated last shines; with none, a
/// neutral light from above does.
class Light : public Component {
 public:
  static void Describe(Type<Light>& type);

  static constexpr Color DAYLIGHT{0.72F, 0.68F, 0.6F, 1};

  Color color = DAYLIGHT;
  float intensity = 1;
  float bounceIntensity = 1;  ///< Scales the environment's ambient light.

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace rt
