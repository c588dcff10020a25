#pragma once

#include <vector>

#include "runtime/animation/AnimatedValue.h"
#include "runtime/animation/AnimationClip.h"

namespace rt {

/// Ties the tracks of clips to one object tree, and poses it.
class Rig {
 public:
  /// Reports each track and event of `clip` that would fail, without changing anything. Tracks start from
  /// `root`; events go to `receiver`.
  static void Verify(const AnimationClip& clip, Transform& root, const Object& receiver);

  /// Looks up what the tracks change, reporting those that lead nowhere. `clip` must outlive the rig.
  void Bind(const AnimationClip& clip, Transform& root);

  /// Adds a share of a bound clip's pose at the end of the sweep. The position and rotation of `mover`, if
  /// given, get the change during the sweep instead.
  void Add(const AnimationClip& clip, const Sweep& sweep, float weight = 1, const Transform* mover = nullptr);

  /// Writes what has been added. Switches come last, so that what they wake is already in place.
  void Pose();

  /// For the start of a clip, since others may have changed the fields meanwhile.
  void Forget();

 private:
  struct Link {
    const Track* track = nullptr;
    std::size_t value = 0;
  };

  struct BoundClip {
    const AnimationClip* clip = nullptr;
    std::vector<Link> links;
  };

  std::vector<AnimatedValue> values;
  std::vector<BoundClip> clips;
};

}  // namespace rt
