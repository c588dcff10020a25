#pragma once

#include <string>
#include <vector>

#include "runtime/assets/Asset.h"

namespace rt {

/// The layers, states and parameters that animators play. See docs/content/animation.md.
class AnimationController : public Asset {
 public:
  /// The names of its clips, layer by layer. A clip carries the name of its state, also when overridden.
  std::vector<std::string> clipNames() const;
};

}  // namespace rt
