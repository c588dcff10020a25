#pragma once

#include <cstddef>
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
