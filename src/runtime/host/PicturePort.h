#pragma once

#include <optional>
#include <string_view>

#include "runtime/host/WebPort.h"

namespace rt {

struct PictureSize {
  int width = 0;
  int height = 0;
};

/// Reads PNG, JPEG and WebP files. Only the decoder's reading of a file counts: a header read elsewhere may
/// declare another size than the one that the decoder would decode.
class PicturePort {
 public:
  virtual ~PicturePort() = default;

  /// The size that the decoder reads from the file's header; none for bytes that it takes for no picture. It
  /// costs next to nothing, and vouches for nothing but the size.
  virtual std::optional<PictureSize> Measure(std::string_view bytes) const = 0;
  /// The whole picture. It has no pixels when it is larger than `maxSide` either way, or damaged; its size is
  /// the one that the decoder read, also then.
  virtual WebPicture Decode(std::string_view bytes, int maxSide) const = 0;
  /// Whether `Decode` would give pixels, found out without the memory for them.
  virtual bool IsWhole(std::string_view bytes, int maxSide) const = 0;
};

}  // namespace rt
