/*
 * Keeps one list of voices for all sources and mirrors it to the audio port. Play and PlayOver add
 * voices through Begin, Stop removes them, and AdvanceAll sends changed gains and moves each voice
 * on by a frame. Since the port is never asked, isPlaying is answered from this list alone.
 */
#include "runtime/audio/AudioSource.h"

#include <algorithm>
#include <vector>

#include "runtime/host/AudioPort.h"
#include "runtime/host/Ports.h"

namespace rt {
namespace {

/// A clip that a source has started. Its progress counts frames, so that the game does not depend on the
/// sound device.
struct Voice {
  AudioPort::VoiceId id = 0;
  Ref<AudioSource> source;
  bool isOverlay = false;
  float scale = 1;
  double seconds = 0;
  double position = 0;
  float sentGain = 0;
  bool sentLoop = false;

  float gain() const {
    // Only volume times scale is held within 0..1; the group's gain comes after it and may raise
    // the result above 1.
    return Clamp01(source->volume * scale) * (source->output ? source->output->gain() : 1);
  }
  bool loops() const { return source->loop && !isOverlay; }
};

auto& voices = Static<std::vector<Voice>>();
/// Not reset with the world, since the port may outlive it.
AudioPort::VoiceId lastVoiceId = 0;

void Begin(Voice voice, const AudioClip& clip) {
  // Incremented first, so ids start at 1 and 0 stays the mark of a voice not yet begun.
  voice.id = ++lastVoiceId;
  voice.seconds = clip.seconds();
  voice.sentGain = voice.gain();
  voice.sentLoop = voice.loops();
  ports().audio->Play(voice.id, clip.sound(), voice.sentGain, voice.sentLoop);
  voices.push_back(voice);
}

template <class Test>
void StopWhere(Test test) {
  std::erase_if(voices, [&](const Voice& voice) {
    if (!test(voice)) return false;
    ports().audio->Stop(voice.id);
    return true;
  });
}

/// Answers whether the voice goes on.
bool Advance(Voice& voice) {
  const float gain = voice.gain();
  // The port is called only when something differs from what was last sent, not on every frame.
  if (gain != voice.sentGain || voice.loops() != voice.sentLoop) {
    voice.sentGain = gain;
    voice.sentLoop = voice.loops();
    ports().audio->Adjust(voice.id, voice.sentGain, voice.sentLoop);
  }
  voice.position += Time::unscaledDelta();
  // Keeps the overshoot: position 2.03 in a clip of 2 seconds goes on at 0.03. A looping voice
  // therefore never reaches its end here.
  if (voice.loops()) voice.position = std::fmod(voice.position, voice.seconds);
  return voice.position < voice.seconds;
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
  RT_FIELDS(type, clip, output, volume, loop, playOnActivate);
  RT_OPERATIONS(type, Play, Stop);
}
RT_REGISTER(AudioSource);

void AudioSource::Play() {
  // Overlays are spared, so restarting the main clip does not cut off effects started with
  // PlayOver.
  StopWhere([this](const Voice& voice) { return voice.source == this && !voice.isOverlay; });
  if (clip && isLive()) Begin({.source = this}, *clip);
}

void AudioSource::PlayOver(const std::shared_ptr<AudioClip>& other, float scale) {
  if (other && isLive()) Begin({.source = this, .isOverlay = true, .scale = scale}, *other);
}

void AudioSource::Stop() {
  StopWhere([this](const Voice& voice) { return voice.source == this; });
}

bool AudioSource::isPlaying() const {
  return std::any_of(voices.begin(), voices.end(),
                     [this](const Voice& voice) { return voice.source.get() == this; });
}

void AudioSource::AdvanceAll() {
  // Must come before the loop, because Advance reads volume and output through the source.
  StopWhere([](const Voice& voice) { return !voice.source; });
  std::size_t kept = 0;
  for (Voice& voice : voices) {
    // Moves surviving voices forward in place, in order. Finished ones are dropped without a Stop,
    // as the port ends them by itself.
    if (Advance(voice)) voices[kept++] = voice;
  }
  voices.resize(kept);
}

void AudioSource::OnActivate() {
  if (playOnActivate) Play();
}

void AudioSource::OnDeactivate() { Stop(); }

}  // namespace rt
