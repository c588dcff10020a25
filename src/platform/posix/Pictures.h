#pragma once

#include <string_view>

#include "runtime/host/WebPort.h"

namespace platform {

/// Decodes a PNG, JPEG or WebP file that came from outside. The decoder's own reading of the file gives the
/// size, and a picture larger than `maxSide` either way is refused before anything is allocated for its
/// pixels: the size that a header reader finds elsewhere may differ from the one that the decoder would
/// decode.
///
/// The answer has the size that the decoder read, also when it refused the picture, and no pixels when the
/// bytes were no whole picture or one over the bound.
rt::WebPicture DecodePicture(std::string_view bytes, int maxSide);

}  // namespace platform
