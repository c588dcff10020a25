#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "bake/Error.h"
#include "bake/Files.h"
#include "bake/Job.h"
#include "bake/rules/Midi.h"
#include "bake/rules/Rules.h"
#include "bake/rules/Samples.h"

namespace bake {

namespace {

constexpr int CHANNELS = 2;
constexpr float PEAK = -2;  // dB; the encoder overshoots a little.
constexpr double TAIL_SECONDS = 4;
constexpr char ONCE_DIRECTIVE[] = "\n%%once";

/// abc2midi carries on after most faults, such as a bar of the wrong length, so any complaint is an error.
Midi Compile(Job& job, const std::string& score) {
  const std::string abc = job.Scratch("score.abc"), midi = job.Scratch("score.mid");
  WriteFile(abc, score);
  for (const std::string& line : Split(job.Run({"abc2midi", abc, "-o", midi}), "\n")) {
    if (!line.starts_with("Error") && !line.starts_with("Warning")) continue;
    const size_t number = std::min(line.find_first_of("0123456789"), line.size());
    throw Error(job.source, std::max(1, std::atoi(line.c_str() + number)), line);
  }
  const std::optional<std::string> bytes = ReadFile(midi);
  if (!bytes) throw Error(job.source, 1, "no tune found; a score starts with X:1");
  return Midi(*bytes);
}

/// Plays the piece and the ringing of its last notes.
Samples Synthesise(Job& job, const Midi& midi) {
  const double length = midi.length();
  if (!ReadFile(SOUND_FONT)) throw Error(job.source, 1, "cannot read " SOUND_FONT "; see tools/packages.txt");
  const double lastQuarterSeconds = midi.Seconds(length + 1) - midi.Seconds(length);
  const std::string input = job.Scratch("long.mid"), output = job.Scratch("played.f32");
  WriteFile(input, midi.ExtendedTo(length + TAIL_SECONDS / lastQuarterSeconds));
  // The empty command file stands in for the user's own settings.
  job.Run({"fluidsynth", "-niq", "-f", "/dev/null", "-g", "0.5", "-r", std::to_string(SAMPLE_RATE), "-T",
           "raw", "-O", "float", "-F", output, SOUND_FONT, input});
  return ReadSamples(output);
}

/// Lays what rings on past the end over the start, where it is heard when the piece repeats.
void WrapTail(Samples& samples, size_t length) {
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

std::string EncodeOgg(Job& job, const Samples& samples) {
  const std::string input = job.Scratch("master.f32"), output = job.Scratch("master.ogg");
  WriteSamples(input, samples);
  job.Run({"sox", "-R", "-r", std::to_string(SAMPLE_RATE), "-c", std::to_string(CHANNELS), input, "-C", "4",
           output});
  return ReadFile(output).value();
}

}  // namespace

void BakeMusic(Job& job) {
  const std::string score = job.ReadSource();
  const bool loops = ("\n" + score).find(ONCE_DIRECTIVE) == std::string::npos;
  const Midi midi = Compile(job, score);
  if (midi.length() <= 0) throw Error(job.source, 1, "the score has no notes");

  Samples samples = Synthesise(job, midi);
  if (loops) WrapTail(samples, std::lround(midi.Seconds(midi.length()) * SAMPLE_RATE) * CHANNELS);
  if (!Normalise(samples, PEAK)) throw Error(job.source, 1, "the piece is silent");
  if (!loops) TrimSilence(samples, CHANNELS);
  const double seconds = static_cast<double>(samples.size()) / CHANNELS / SAMPLE_RATE;
  job.Write(job.stem + ".ogg", EncodeOgg(job, samples),
            fmt::format("{:.2f} s{}", seconds, loops ? ", loops" : ""));
}

}  // namespace bake
