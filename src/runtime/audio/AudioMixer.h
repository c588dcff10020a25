#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/assets/Type.h"

namespace rt {

/// Named levels in decibels, which code sets and groups follow.
class AudioMixer : public Asset {
 public:
  /// At this level and below nothing is heard.
  static constexpr float SILENCE = -80;

  static void Describe(Type<AudioMixer>& type);

  std::map<std::string, float> parameters;

  /// None for a parameter that the mixer does not expose.
  std::optional<float> Level(const std::string& parameter) const;
  /// Answers false for a parameter that the mixer does not expose.
  bool SetLevel(const std::string& parameter, float decibels);
};

/// A bus that audio sources play into.
class AudioGroup : public Asset {
 public:
  static void Describe(Type<AudioGroup>& type);

  std::shared_ptr<AudioMixer> mixer;
  std::string parameter;  ///< The mixer's level that is added to `decibels`; optional.
  float decibels = 0;

  /// The factor on the samples of the group's sources.
  float gain() const;

  void Verify() override;
};

}  // namespace rt
