#pragma once

#include <memory>

#include "runtime/host/AudioPort.h"

namespace platform {

/// A silent loudspeaker that remembers what it last started.
class HeadlessAudio : public rt::AudioPort {
 public:
  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const rt::Sound> sound;  ///< Its `name` tells which clip it is.
    float gain = 0;
    bool loop = false;
    bool stopped = false;
  };

  int playCount = 0;
  Voice latest;

  void Play(VoiceId voice, std::shared_ptr<const rt::Sound> sound, float gain, bool loop) override {
    ++playCount;
    latest = {voice, std::move(sound), gain, loop, false};
  }
  void Adjust(VoiceId voice, float gain, bool loop) override {
    if (voice != latest.id) return;
    latest.gain = gain;
    latest.loop = loop;
  }
  void Stop(VoiceId voice) override { latest.stopped |= voice == latest.id; }
};

}  // namespace platform
