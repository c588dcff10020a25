/*
 * Moves raw float sound between memory and files, and adjusts its level, end and format.
 */
#include "bake/rules/Samples.h"

#include <algorithm>
#include <cmath>

#include "bake/Files.h"

namespace bake {

namespace {
constexpr float SILENCE = 0.0003f;  // About -70 dB.
}

// A file that cannot be read gives no samples, and leftover bytes short of a whole float are
// dropped.
Samples ReadSamples(const std::string& path) {
  const std::string bytes = ReadFile(path).value_or("");
  Samples samples(bytes.size() / sizeof(float));
  std::copy_n(bytes.data(), samples.size() * sizeof(float), reinterpret_cast<char*>(samples.data()));
  return samples;
}

void WriteSamples(const std::string& path, const Samples& samples) {
  WriteFile(path, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
}

bool Normalise(Samples& samples, float peak) {
  float loudest = 0;
  for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // Leaves the samples untouched, and keeps the division below away from zero.
  if (loudest < SILENCE) return false;
  // A peak of -2 dB is 0.794, so a loudest sample of 0.5 gives a gain of 1.59.
  const float gain = std::pow(10.f, peak / 20) / loudest;
  for (float& sample : samples) sample *= gain;
  return true;
}

// Samples are dropped singly, which can split a frame; zeros then fill it up again.
void TrimSilence(Samples& samples, int channels) {
  while (!samples.empty() && std::abs(samples.back()) < SILENCE) samples.pop_back();
  while (samples.size() % channels != 0) samples.push_back(0);
}

std::string EncodeWav(const Samples& samples) {
  const uint16_t pcm = 1, channels = 1, frameBytes = 2, bits = 16;
  // 36 is what follows the size field besides the sound: 4 for `WAVE`, 24 for the format chunk and
  // 8 for the data chunk's header.
  const uint32_t formatBytes = 16, headerBytes = 36, rate = SAMPLE_RATE;
  const uint32_t dataBytes = samples.size() * frameBytes;
  std::string wav = "RIFF";
  AppendBytes(wav, headerBytes + dataBytes);
  wav += "WAVEfmt ";
  AppendBytes(wav, formatBytes, pcm, channels, rate, rate * frameBytes, frameBytes, bits);
  wav += "data";
  AppendBytes(wav, dataBytes);
  for (float sample : samples) AppendBytes(wav, static_cast<int16_t>(std::lround(sample * INT16_MAX)));
  return wav;
}

}  // namespace bake
