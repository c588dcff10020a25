/*
 * Builds a WAV file from nested chunks, each with its name, body size and body. Numbers are copied
 * as they lie in memory, which matches the format on little-endian machines.
 */
#pragma once

#include <cstdint>
#include <string>

/// The bytes of a 16-bit mono WAV file whose every sample is `level`.
inline std::string LevelWav(float level, double seconds, std::uint32_t sampleRate = 44'100) {
  const auto bytesOf = [](auto value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
  };
  const auto chunk = [&](const std::string& name, const std::string& body) {
    return name + bytesOf(static_cast<std::uint32_t>(body.size())) + body;
  };
  const std::string one = bytesOf(std::uint16_t{1});
  const std::string format = one + one + bytesOf(sampleRate) + bytesOf(sampleRate * 2) +
                             bytesOf(std::uint16_t{2}) + bytesOf(std::uint16_t{16});
  // `level` runs from -1 to 1; 0.5 gives 16383, cut down from 16383.5.
  const std::string sample = bytesOf(static_cast<std::int16_t>(level * 32'767));
  std::string samples;
  for (int i = 0; i < seconds * sampleRate; ++i) samples += sample;
  return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}
