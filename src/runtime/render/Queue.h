#pragma once

#include <cstdint>

namespace rt {

/// The groups in which a camera draws, first to last.
enum class Queue : std::uint8_t {
  Auto,         ///< `Effects` when additive, `Transparent` when see-through, else `Opaque`.
  Opaque,       ///< Near to far.
  Transparent,  ///< Far to near.
  Effects,
  Overlay,  ///< Hidden by nothing solid, and free of fog.
  Top,      ///< Likewise, and over `Overlay`.
};

}  // namespace rt
