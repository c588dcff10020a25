#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/math/Math.h"

namespace rt {

/// The left and the right sample of one instant, each within -1..1.
using StereoSample = Vec2;

/// A recording. It never changes, so the audio thread may share it. A short one is held decoded; a long one
/// stays encoded and is streamed.
struct Sound {
  /// Reads a WAV or Ogg file's bytes; throws std::runtime_error when they hold no sound.
  static std::shared_ptr<const Sound> Decode(std::string name, std::string_view bytes);

  std::string name;
  int sampleRate = 0;
  double seconds = 0;
  std::vector<StereoSample> samples;
  std::string encoded;

  bool isStreamed() const { return samples.empty(); }
};

/// A position in a sound, from which samples are taken in order.
class SoundReader {
 public:
  explicit SoundReader(std::shared_ptr<const Sound> sound);
  ~SoundReader();

  /// Answers how many samples it filled in; 0 at the end.
  std::size_t Read(std::span<StereoSample> out);
  void Rewind();

  class Decoder;

 private:
  std::shared_ptr<const Sound> sound;
  std::unique_ptr<Decoder> decoder;  ///< For a streamed sound.
  std::size_t position = 0;          ///< For a decoded one.
};

}  // namespace rt
