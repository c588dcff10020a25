/*
 * Turns decibel levels into the linear factor that sources multiply their volume by. A group looks
 * its parameter up in the mixer on each gain call, so a SetLevel takes effect at the next one.
 */
#include "runtime/audio/AudioMixer.h"

#include "runtime/host/Log.h"

namespace rt {
namespace {

constexpr float LOUDEST = 20;
constexpr float DECIBELS_PER_DECADE = 20;

}  // namespace

void AudioMixer::Describe(Type<AudioMixer>& type) { RT_FIELDS(type, parameters); }
RT_REGISTER(AudioMixer);

std::optional<float> AudioMixer::Level(const std::string& parameter) const {
  const auto level = parameters.find(parameter);
  if (level == parameters.end()) return std::nullopt;
  return level->second;
}

bool AudioMixer::SetLevel(const std::string& parameter, float decibels) {
  const auto level = parameters.find(parameter);
  if (level == parameters.end()) return false;
  level->second = decibels;
  return true;
}

void AudioGroup::Describe(Type<AudioGroup>& type) { RT_FIELDS(type, mixer, parameter, decibels); }
RT_REGISTER(AudioGroup);

float AudioGroup::gain() const {
  const float added = mixer ? mixer->Level(parameter).value_or(0) : 0;
  // A silenced mixer level gives exactly 0, however loud the group's own decibels are.
  if (added <= AudioMixer::SILENCE) return 0;
  // With 0 decibels and a level of -20 this is 10^-1, or 0.1; the cap of 20 allows at most 10.
  return std::pow(10.0F, Clamp(decibels + added, AudioMixer::SILENCE, LOUDEST) / DECIBELS_PER_DECADE);
}

void AudioGroup::Verify() {
  if (!parameter.empty() && !(mixer && mixer->Level(parameter))) {
    LogError("{}: the mixer has no parameter {}", assetPath(), parameter);
  }
}

}  // namespace rt
