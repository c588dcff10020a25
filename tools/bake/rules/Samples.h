#pragma once

#include <string>
#include <vector>

namespace bake {

constexpr int SAMPLE_RATE = 44100;

/// Sound in the range -1..1; channels are interleaved.
using Samples = std::vector<float>;

/// Files of bare 32-bit floats carry sound to and from the tools.
Samples ReadSamples(const std::string& path);
void WriteSamples(const std::string& path, const Samples& samples);

/// Scales the loudest sample to the level in decibels. False for silence.
bool Normalise(Samples& samples, float peak);

/// Cuts off the inaudible end.
void TrimSilence(Samples& samples, int channels);

/// A 16-bit mono WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace bake
