#pragma once

#include <memory>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioMixer.h"
#include "runtime/scene/Component.h"

namespace rt {

/// Plays clips, on unscaled time, for as long as it is live. Changes to `volume`, `loop` and the group's
/// level are heard from the end of the frame; a new `clip` from the next Play.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioGroup> output;  ///< Optional.
  float volume = 1;                    ///< From 0 to 1.
  bool loop = false;
  bool playOnActivate = true;

  /// Plays `clip` from its start, in place of what Play started before. Without a clip that leaves silence.
  void Play();
  /// Plays another clip once, over whatever the source plays, at `volume` times `scale`.
  void PlayOver(const std::shared_ptr<AudioClip>& other, float scale = 1);
  void Stop();
  bool isPlaying() const;

  /// Moves every source on by a frame. The world calls it at the end of each one.
  static void AdvanceAll();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace rt
