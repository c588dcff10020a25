#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Picture files that hold SIDE × SIDE pixels, some of them behind a header that declares far fewer.
struct LyingPicture {
  static constexpr int SIDE = 3000;
  static constexpr int DECLARED_SIDE = 16;
  static constexpr std::size_t DECODED_BYTES = std::size_t{SIDE} * SIDE * 4;  ///< At four bytes a pixel.

  const char* name;
  std::string bytes;
  int declaredSide;  ///< What a reader of the header alone finds either way.
};

/// A PNG with a private chunk before its header chunk, a JPEG with a segment without length before a false
/// frame header, and a true, compressed PNG. Each decodes whole within a bound of SIDE.
const std::vector<LyingPicture>& LyingPictures();

/// Small pictures, made here so that a test shows what it feeds the decoder. Each is SMALL_SIDE × SMALL_SIDE
/// unless said otherwise, and holds a pattern, so that a picture drawn in part differs from the whole.
namespace test_pictures {

constexpr int SMALL_SIDE = 256;

enum class JpegCoding { Baseline, Progressive, Arithmetic };

std::string Png(bool isInterlaced = false, int side = SMALL_SIDE);
/// A header of `side` × `side` pixels, and a few bytes of image data.
std::string PngHeader(int side);
std::string Jpeg(JpegCoding coding = JpegCoding::Baseline, int side = SMALL_SIDE);
std::string Webp(bool isLossless, int side = SMALL_SIDE);

/// The chunk put before the image data, or after it, with its checksum: a chunk that lies about its length
/// declares more than the `data` that follows it.
std::string WithChunk(const std::string& png, const std::string& type, const std::string& data,
                      std::uint32_t declaredLength, bool isAfterImageData = false);
/// A valid JPEG with fill bytes, FF FF, before each of its markers but the first.
std::string WithFillBytes(const std::string& jpeg);
/// Cut inside the scan, half way through its data, with the end marker put back.
std::string CutInScan(const std::string& jpeg);
/// With half of its image data, in a chunk of the right length and checksum.
std::string WithShortImageData(const std::string& png);
/// Cut half way, with the length at its start made to fit.
std::string CutWebp(const std::string& webp);

}  // namespace test_pictures
