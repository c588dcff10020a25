#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/animation/AnimationClip.h"
#include "runtime/animation/StateHook.h"

namespace rt {

/// One state of a controller. It names parameters, and the other states of its layer, by their index.
struct AnimationState {
  /// A clip, and the value of the blend parameter at which it plays alone.
  struct Motion {
    float threshold = 0;
    AnimationClip clip;
  };

  /// Leads to `state` as soon as `parameter` is set, or is not.
  struct Condition {
    std::size_t parameter = 0;
    bool isSet = true;
    std::size_t state = 0;
  };

  std::string name;
  int id = 0;
  std::vector<Motion> motions;  ///< One, or those of a blend by rising threshold.
  std::size_t blendBy = 0;
  bool loops = false;
  float speed = 1;
  std::optional<std::size_t> next;
  double exitAt = 1;  ///< Normalised.
  std::vector<Condition> conditions;
  std::vector<std::shared_ptr<StateHook>> hooks;

  /// Seconds: that of the longest clip.
  double length() const {
    double longest = 0;
    for (const Motion& motion : motions) longest = std::max(longest, motion.clip.length());
    return longest;
  }
};

}  // namespace rt
