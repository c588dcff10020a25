#pragma once

#include <cstdint>
#include <memory>

namespace rt {

struct Sound;

/// The loudspeaker. It plays any number of voices at once and is never asked anything, so that the game runs
/// the same with and without a sound device.
class AudioPort {
 public:
  using VoiceId = std::uint64_t;

  virtual ~AudioPort() = default;

  /// Starts a voice under an id that has not been used before. `gain` is linear. A voice that does not loop
  /// ends by itself; calls for a voice that has ended do nothing.
  virtual void Play(VoiceId voice, std::shared_ptr<const Sound> sound, float gain, bool loop) = 0;
  virtual void Adjust(VoiceId voice, float gain, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

}  // namespace rt
