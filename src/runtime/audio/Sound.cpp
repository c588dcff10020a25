/*
 * Decodes sound files with libsndfile into stereo samples. Sound::Decode opens the bytes once to
 * check and measure them, then either decodes everything or keeps a copy of the encoded bytes.
 * SoundReader hides that choice: it copies from the shared samples or runs a Decoder of its own,
 * so several readers can be at different places in one sound.
 */
#include "runtime/audio/Sound.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include <sndfile.h>

namespace rt {
namespace {

/// Anything longer is decoded as it plays, so that its first use does not hold up a frame.
constexpr double LONGEST_DECODED_SECONDS = 1;
constexpr int MAX_SAMPLE_RATE = 192'000;
constexpr int MAX_CHANNELS = 2;
constexpr std::size_t DECODE_BLOCK = 512;

/// A float file may hold anything, and one NaN would silence the whole mix.
float Sanitised(float sample) { return std::isfinite(sample) ? Clamp(sample, -1, 1) : 0; }

}  // namespace

/// libsndfile over bytes in memory.
class SoundReader::Decoder {
 public:
  explicit Decoder(std::string_view bytes) : bytes(bytes) {
    SF_VIRTUAL_IO io{.get_filelen = Length, .seek = Seek, .read = ReadBytes, .tell = Tell};
    // `this` is handed to libsndfile for the callbacks, so a Decoder must stay at its address.
    // `bytes` and `offset` are declared before `file` and are ready when opening starts to read.
    file.reset(sf_open_virtual(&io, SFM_READ, &info, this));
    if (!file) throw std::runtime_error("not a sound file");
    // Requiring at least one frame also means a decoded sound never has empty samples, which is
    // how isStreamed tells the two kinds apart.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) throw std::runtime_error("empty or cut off");
    if (info.channels > MAX_CHANNELS) throw std::runtime_error("neither mono nor stereo");
    if (info.samplerate > MAX_SAMPLE_RATE) throw std::runtime_error("the sample rate is too high");
  }

  int sampleRate() const { return info.samplerate; }
  std::size_t sampleCount() const { return static_cast<std::size_t>(info.frames); }

  std::size_t Read(std::span<StereoSample> out) {
    std::array<float, DECODE_BLOCK * MAX_CHANNELS> block;
    std::size_t filled = 0;
    while (filled < out.size()) {
      // Decodes through a fixed block on the stack: 1200 samples are read as 512, 512 and 176.
      const auto wanted = static_cast<sf_count_t>(std::min(DECODE_BLOCK, out.size() - filled));
      const sf_count_t count = sf_readf_float(file.get(), block.data(), wanted);
      if (count <= 0) break;
      for (sf_count_t i = 0; i < count; ++i) {
        const float* channels = &block[i * info.channels];
        // With one channel both indices are 0, so mono goes to both sides.
        out[filled++] = {Sanitised(channels[0]), Sanitised(channels[info.channels - 1])};
      }
    }
    return filled;
  }

  void Rewind() { sf_seek(file.get(), 0, SEEK_SET); }

 private:
  static Decoder& Of(void* self) { return *static_cast<Decoder*>(self); }
  static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
  static sf_count_t Tell(void* self) { return Of(self).offset; }

  static sf_count_t Seek(sf_count_t distance, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
    // The clamp keeps the offset within the bytes: at 40 of 100, a step of 80 becomes 60 and ends
    // at 100.
    return Of(self).offset = origin + std::clamp(distance, -origin, Length(self) - origin);
  }

  static sf_count_t ReadBytes(void* out, sf_count_t count, void* self) {
    Decoder& decoder = Of(self);
    // string_view::copy throws when the offset lies past the end, which Seek's clamp rules out. At
    // the end it copies 0 bytes, and libsndfile takes that as the end of the file.
    const auto copied =
        static_cast<sf_count_t>(decoder.bytes.copy(static_cast<char*>(out), count, decoder.offset));
    decoder.offset += copied;
    return copied;
  }

  std::string_view bytes;
  sf_count_t offset = 0;
  SF_INFO info{};
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file{nullptr, sf_close};
};

std::shared_ptr<const Sound> Sound::Decode(std::string name, std::string_view bytes) {
  auto sound = std::make_shared<Sound>();
  sound->name = std::move(name);

  SoundReader::Decoder decoder(bytes);
  sound->sampleRate = decoder.sampleRate();
  sound->seconds = static_cast<double>(decoder.sampleCount()) / decoder.sampleRate();
  // 44,100 frames at 44,100 Hz are exactly 1 second and still decoded; one frame more is streamed.
  if (sound->seconds > LONGEST_DECODED_SECONDS) {
    sound->encoded = bytes;
    return sound;
  }

  sound->samples.resize(decoder.sampleCount());
  if (decoder.Read(sound->samples) != sound->samples.size()) throw std::runtime_error("cut off");
  return sound;
}

SoundReader::SoundReader(std::shared_ptr<const Sound> sound) : sound(std::move(sound)) {
  // The parameter of the same name has been moved from, hence `this->sound`. The decoder only
  // views the encoded bytes, which the shared pointer keeps alive.
  if (this->sound->isStreamed()) decoder = std::make_unique<Decoder>(this->sound->encoded);
}

// Defined here because unique_ptr needs the complete Decoder to delete it.
SoundReader::~SoundReader() = default;

std::size_t SoundReader::Read(std::span<StereoSample> out) {
  if (decoder) return decoder->Read(out);
  const std::size_t count = std::min(out.size(), sound->samples.size() - position);
  std::copy_n(sound->samples.data() + position, count, out.begin());
  position += count;
  return count;
}

void SoundReader::Rewind() {
  position = 0;
  if (decoder) decoder->Rewind();
}

}  // namespace rt
