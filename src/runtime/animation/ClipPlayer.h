#pragma once

#include <memory>
#include <string_view>

#include "runtime/animation/AnimationDriver.h"

namespace rt {

/// Plays one named clip at a time and lets go of the objects when it is over. Deactivating stops it.
class ClipPlayer : public AnimationDriver {
 public:
  static void Describe(Type<ClipPlayer>& type);

  ClipPlayer();
  ~ClipPlayer() override;

  /// Plays from the start, or with a negative speed from the end. An unknown clip is one logged error.
  void Play(std::string_view clip, float speed = 1);

  bool isPlaying() const;

  void Verify() override;

 protected:
  void OnDeactivate() override;
  void Advance(float seconds) override;

 private:
  struct Clips;
  struct Playback;

  std::shared_ptr<const Clips> clips;
  std::unique_ptr<Playback> playback;
};

}  // namespace rt
