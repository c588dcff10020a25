#pragma once

#include <memory>
#include <span>
#include <vector>

#include "runtime/audio/Sound.h"
#include "runtime/host/AudioPort.h"

namespace platform {

/// Adds voices up into one stereo signal, and turns it down for as long as it would otherwise clip.
class SoundMixer {
 public:
  static constexpr int SAMPLE_RATE = 44'100;
  /// No sample of the mix is louder than this.
  static constexpr float CEILING = 0.98F;

  SoundMixer();
  ~SoundMixer();

  void Play(rt::AudioPort::VoiceId id, std::shared_ptr<const rt::Sound> sound, float gain, bool loop);
  void Adjust(rt::AudioPort::VoiceId id, float gain, bool loop);
  void Stop(rt::AudioPort::VoiceId id);

  void Mix(std::span<rt::StereoSample> out);

 private:
  class Voice;

  Voice* Find(rt::AudioPort::VoiceId id);
  void Limit(std::span<rt::StereoSample> out);

  std::vector<std::unique_ptr<Voice>> voices;
  float limiterGain = 1;
};

}  // namespace platform
