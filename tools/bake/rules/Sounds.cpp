#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bake/Files.h"
#include "bake/Job.h"
#include "bake/rules/Rules.h"
#include "bake/rules/Samples.h"

namespace bake {

namespace {

constexpr int MAX_SECONDS = 30;
constexpr float DEFAULT_PEAK = -3;   // dB
constexpr float WORKING_PEAK = -12;  // dB; leaves sox's effects room.
constexpr size_t RELEASE_SAMPLES = SAMPLE_RATE / 250;

size_t SampleCount(const Node& seconds) {
  const float value = seconds.Number(0);
  if (value < 0 || value > MAX_SECONDS) seconds.Fail(fmt::format("expected 0 to {} seconds", MAX_SECONDS));
  return std::lround(value * SAMPLE_RATE);
}

/// Passes the input file through a chain of effects. -R makes the noise the same in every run.
Samples RunSox(Job& job, const std::string& input, const Node& chain) {
  const std::string output = job.Scratch("out.f32");
  std::vector<std::string> command = {"sox", "-R", "-V1", "-r",  std::to_string(SAMPLE_RATE),
                                      "-c",  "1",  input, output};
  // With an effect of ours in front, no word of the chain can be taken for a file or an option.
  command.insert(command.end(), {"vol", "1"});
  for (const std::string& word : Split(chain.Text(), " \n")) command.push_back(word);
  command.insert(command.end(), {"trim", "0", std::to_string(MAX_SECONDS)});
  job.Run(command, &chain);

  Samples samples = ReadSamples(output);
  if (samples.size() >= MAX_SECONDS * SAMPLE_RATE) chain.Fail("the sound does not end; give synth a length");
  return samples;
}

/// Fades the last few milliseconds, since a wave that is cut off clicks.
void Release(Samples& samples) {
  const size_t count = std::min(RELEASE_SAMPLES, samples.size());
  for (size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / count;
}

void MixLayer(Job& job, const Node& layer, Samples& mix) {
  const bool isPlain = layer.IsText();
  if (!isPlain) layer.AllowKeys("sox at gain");
  Samples samples = RunSox(job, "-n", isPlain ? layer : layer.Require("sox"));
  if (!Normalise(samples, isPlain ? 0 : layer["gain"].Number(0))) layer.Fail("the layer is silent");
  Release(samples);

  const size_t start = isPlain ? 0 : SampleCount(layer["at"]);
  mix.resize(std::max(mix.size(), start + samples.size()));
  for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i];
}

/// Fades the end into the start at equal power, so that the shortened sound repeats without a seam.
void CloseLoop(Samples& samples, const Node& overlap) {
  const size_t count = SampleCount(overlap);
  if (count < RELEASE_SAMPLES || count * 2 > samples.size())
    overlap.Fail("expected 0.005 s to half the sound");
  const size_t length = samples.size() - count;
  for (size_t i = 0; i < count; ++i) {
    const float share = static_cast<float>(i) / count;
    samples[i] = samples[i] * std::sqrt(share) + samples[length + i] * std::sqrt(1 - share);
  }
  samples.resize(length);
}

Samples MakeSound(Job& job, const Node& sound) {
  sound.AllowKeys("layers then loop peak");
  Samples mix;
  for (const Node& layer : sound.Require("layers").Items(1)) MixLayer(job, layer, mix);
  if (sound["then"]) {
    Normalise(mix, WORKING_PEAK);
    WriteSamples(job.Scratch("mix.f32"), mix);
    mix = RunSox(job, job.Scratch("mix.f32"), sound["then"]);
  }
  if (sound["loop"]) {
    CloseLoop(mix, sound["loop"]);
  } else {
    TrimSilence(mix, 1);
    Release(mix);
  }
  const float peak = sound["peak"].Number(DEFAULT_PEAK);
  if (peak > 0) sound["peak"].Fail("a peak above 0 dB clips");
  if (!Normalise(mix, peak)) sound.Fail("the sound is silent");
  return mix;
}

}  // namespace

void BakeSounds(Job& job) {
  const Node sounds = job.ParseSource();
  const std::string folder = job.source.substr(0, job.source.rfind('/') + 1);
  for (const Node& sound : sounds.Entries()) {
    const Samples samples = MakeSound(job, sound);
    job.Write(folder + OutputName(sound) + ".wav", EncodeWav(samples),
              fmt::format("{:.2f} s", static_cast<double>(samples.size()) / SAMPLE_RATE));
  }
}

}  // namespace bake
