#pragma once

#include <cstdint>
#include <mutex>

#include "platform/desktop/SdlSubsystem.h"
#include "platform/desktop/SoundMixer.h"
#include "runtime/host/AudioPort.h"

namespace platform {

/// Plays the mix on the default sound device. Without one it stays silent.
class DesktopAudio : public rt::AudioPort {
 public:
  DesktopAudio();
  ~DesktopAudio() override;

  /// Holds every voice where it is.
  void Suspend(bool suspended);

  void Play(VoiceId voice, std::shared_ptr<const rt::Sound> sound, float gain, bool loop) override;
  void Adjust(VoiceId voice, float gain, bool loop) override;
  void Stop(VoiceId voice) override;

 private:
  static void Fill(void* self, std::uint8_t* buffer, int bytes);

  SdlSubsystem subsystem;
  std::mutex mutex;  ///< Guards the mixer, which SDL's audio thread runs.
  SoundMixer mixer;
  std::uint32_t device = 0;
};

}  // namespace platform
