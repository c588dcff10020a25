#pragma once

#include <optional>
#include <string_view>

#include "runtime/host/PicturePort.h"

namespace platform {

/// Decodes a PNG, JPEG or WebP file that came from outside. The decoder's own reading of the file gives the
/// size, and a picture larger than `maxSide` either way is refused before anything is allocated for its
/// pixels: the size that a header reader finds elsewhere may differ from the one that the decoder would
/// decode.
///
/// What the file's data can make the decoder allocate is bounded too. A chunk that declares more than the
/// file holds is refused before it is read, and the decoders keep no metadata. A picture is decoded once to
/// prove it whole, with no more than rows of memory, and only then into its pixels: so a damaged or cut
/// picture costs no memory for them, and is never taken in part. The pixels of a picture that is taken are
/// the one large allocation; a picture whose decoder would need more than `MOST_WORKING_BYTES` beside them
/// is refused.
///
/// The answer has the size that the decoder read, also when it refused the picture, and no pixels when the
/// bytes were no whole picture or one over the bound.
rt::WebPicture DecodePicture(std::string_view bytes, int maxSide);

/// The size that the decoder reads from the header; none for bytes that it takes for no picture.
std::optional<rt::PictureSize> MeasurePicture(std::string_view bytes);

/// Whether `DecodePicture` would give pixels, found out with no memory for them.
bool IsWholePicture(std::string_view bytes, int maxSide);

/// Bytes that a decoder may hold beside the pixels: the coefficients of a progressive JPEG, or the decoded
/// pixels of a lossless WebP before they are converted.
constexpr std::size_t MOST_WORKING_BYTES = std::size_t{64} << 20;

/// The decoder as the runtime's port.
class Pictures : public rt::PicturePort {
 public:
  std::optional<rt::PictureSize> Measure(std::string_view bytes) const override {
    return MeasurePicture(bytes);
  }
  rt::WebPicture Decode(std::string_view bytes, int maxSide) const override {
    return DecodePicture(bytes, maxSide);
  }
  bool IsWhole(std::string_view bytes, int maxSide) const override { return IsWholePicture(bytes, maxSide); }
};

}  // namespace platform
