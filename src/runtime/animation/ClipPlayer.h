#pragma once

#include <string_view>

#include "runtime/animation/AnimationDriver.h"

namespace rt {

/// Plays one named clip at a time and lets go of the objects when it is over.
class ClipPlayer : public AnimationDriver {
 public:
  static void Describe(Type<ClipPlayer>& type);

  /// Plays from the start, or with a negative speed from the end.
  void Play(std::string_view clip, float speed = 1);

  bool isPlaying() const;

 protected:
  void Advance(float seconds) override;
};

}  // namespace rt
