/*
 * Mixes the playing voices into a stereo buffer. Each Mix call starts from silence, lets the
 * voices add their resampled and faded samples, drops the finished ones and limits the sum.
 * Nothing here locks, so callers must keep Mix from overlapping with Play, Adjust and Stop.
 */
#include "platform/desktop/SoundMixer.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

/// A gain crosses its whole range in this time at the quickest; a jump would click.
constexpr float GAIN_RAMP_SECONDS = 0.005F;
// About 0.0045 per sample, or some 220 samples from silence to full.
constexpr float GAIN_STEP = 1 / (GAIN_RAMP_SECONDS * SoundMixer::SAMPLE_RATE);

constexpr float LIMITER_RELEASE_SECONDS = 0.25F;
constexpr float LIMITER_RELEASE = 1 / (LIMITER_RELEASE_SECONDS * SoundMixer::SAMPLE_RATE);

}  // namespace

/// One playing sound, brought to the mixer's sample rate by linear interpolation.
class SoundMixer::Voice {
 public:
  Voice(rt::AudioPort::VoiceId id, const std::shared_ptr<const rt::Sound>& sound, float gain, bool loop)
      : id(id),
        wantedGain(gain),
        loop(loop),
        reader(sound),
        stride(static_cast<double>(sound->sampleRate) / SAMPLE_RATE),
        gain(gain) {}

  const rt::AudioPort::VoiceId id;
  float wantedGain;
  bool loop;
  bool stopping = false;

  // A stopped voice lives on until its fade reaches zero, while one whose sound has run out is
  // done at once.
  bool finished() const { return ended || (stopping && gain == 0); }

  void AddTo(std::span<rt::StereoSample> out) {
    for (rt::StereoSample& sample : out) {
      // A 22050 Hz sound has stride 0.5: the phase runs 0, 0.5, then 1, which fetches one sample
      // and returns to 0. The starting phase of 2 makes the first pass fetch both neighbours.
      for (; phase >= 1; phase -= 1) {
        behind = ahead;
        ahead = Next();
      }
      gain = rt::Approach(gain, stopping ? 0 : wantedGain, GAIN_STEP);
      sample += rt::Mix(behind, ahead, static_cast<float>(phase)) * gain;
      phase += stride;
    }
  }

 private:
  rt::StereoSample Next() {
    if (taken == filled && !ended) Refill();
    return ended ? rt::StereoSample() : block[taken++];
  }

  void Refill() {
    taken = 0;
    filled = reader.Read(block);
    // `loop` is looked at only here, so a change takes effect when the sound next runs out. An
    // empty sound still reads nothing after the rewind and ends.
    if (filled == 0 && loop) {
      reader.Rewind();
      filled = reader.Read(block);
    }
    ended = filled == 0;
  }

  rt::SoundReader reader;
  std::array<rt::StereoSample, 256> block;
  std::size_t filled = 0;
  std::size_t taken = 0;
  bool ended = false;

  double stride;     ///< Samples of the sound to one of the mix.
  double phase = 2;  ///< From `behind` to `ahead`. It starts where both are still to be fetched.
  rt::StereoSample behind;
  rt::StereoSample ahead;
  float gain;
};

SoundMixer::SoundMixer() = default;
SoundMixer::~SoundMixer() = default;

void SoundMixer::Play(rt::AudioPort::VoiceId id, std::shared_ptr<const rt::Sound> sound, float gain,
                      bool loop) {
  voices.push_back(std::make_unique<Voice>(id, sound, gain, loop));
}

void SoundMixer::Adjust(rt::AudioPort::VoiceId id, float gain, bool loop) {
  if (Voice* voice = Find(id)) {
    voice->wantedGain = gain;
    voice->loop = loop;
  }
}

void SoundMixer::Stop(rt::AudioPort::VoiceId id) {
  if (Voice* voice = Find(id)) voice->stopping = true;
}

void SoundMixer::Mix(std::span<rt::StereoSample> out) {
  std::fill(out.begin(), out.end(), rt::StereoSample());
  for (const auto& voice : voices) voice->AddTo(out);
  std::erase_if(voices, [](const auto& voice) { return voice->finished(); });
  Limit(out);
}

// Answers null once a voice has been erased, so a late Adjust or Stop does nothing.
SoundMixer::Voice* SoundMixer::Find(rt::AudioPort::VoiceId id) {
  for (const auto& voice : voices) {
    if (voice->id == id) return voice.get();
  }
  return nullptr;
}

void SoundMixer::Limit(std::span<rt::StereoSample> out) {
  for (rt::StereoSample& sample : out) {
    limiterGain += (1 - limiterGain) * LIMITER_RELEASE;
    const float peak = std::max(std::abs(sample.x), std::abs(sample.y));
    // The gain drops at once but recovers gradually, and carries over between buffers. A peak of
    // 1.96 at gain 1 sets it to 0.98 / 1.96 = 0.5. Silence never gets here, so there is no
    // division by zero. Both channels share the gain, which keeps the stereo balance.
    if (peak * limiterGain > CEILING) limiterGain = CEILING / peak;
    sample *= limiterGain;
  }
}

}  // namespace platform
