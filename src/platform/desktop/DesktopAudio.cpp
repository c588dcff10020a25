/*
 * Hands calls to play, adjust and stop voices to a mixer, from which SDL's audio thread pulls
 * samples through Fill. The callers and that thread share the mixer only under the mutex. While
 * the device is paused Fill is not called, so voices keep their place.
 */
#include "platform/desktop/DesktopAudio.h"

#include <SDL2/SDL.h>

#include "runtime/host/Log.h"

namespace platform {
namespace {

constexpr int BUFFER_SAMPLES = 1024;  // 23 ms

}  // namespace

DesktopAudio::DesktopAudio() : subsystem(SDL_INIT_AUDIO) {
  const SDL_AudioSpec format{.freq = SoundMixer::SAMPLE_RATE,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = BUFFER_SAMPLES,
                             .callback = Fill,
                             .userdata = this};
  // No change of format is allowed, so SDL converts for the device and Fill gets stereo floats.
  if (subsystem.running()) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
  if (!device) rt::LogWarning("No sound device, so the game runs silent: {}", SDL_GetError());
  // SDL opens a device paused.
  Suspend(false);
}

DesktopAudio::~DesktopAudio() {
  // Closing ends the callbacks before the mutex and the mixer that Fill uses are destroyed.
  if (device) SDL_CloseAudioDevice(device);
}

void DesktopAudio::Suspend(bool suspended) {
  if (device) SDL_PauseAudioDevice(device, suspended);
}

void DesktopAudio::Play(VoiceId voice, std::shared_ptr<const rt::Sound> sound, float gain, bool loop) {
  // Voices end by being mixed, so without a running device they would pile up.
  if (SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED) return;
  const std::scoped_lock lock(mutex);
  mixer.Play(voice, std::move(sound), gain, loop);
}

void DesktopAudio::Adjust(VoiceId voice, float gain, bool loop) {
  const std::scoped_lock lock(mutex);
  mixer.Adjust(voice, gain, loop);
}

void DesktopAudio::Stop(VoiceId voice) {
  const std::scoped_lock lock(mutex);
  mixer.Stop(voice);
}

void DesktopAudio::Fill(void* self, std::uint8_t* buffer, int bytes) {
  auto& audio = *static_cast<DesktopAudio*>(self);
  const std::scoped_lock lock(audio.mutex);
  // SDL counts bytes: 1024 pairs of floats arrive as 8192 bytes and are mixed as 1024 samples.
  audio.mixer.Mix({reinterpret_cast<rt::StereoSample*>(buffer), bytes / sizeof(rt::StereoSample)});
}

}  // namespace platform
