#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>

#include "runtime/math/Math.h"

namespace rt {

class FontFace;
class Texture;
struct GlyphBitmap;

/// Keeps drawn glyphs side by side on one texture. When that page is full it starts another and forgets the
/// old one, which lasts for as long as a text still shows glyphs from it.
class GlyphAtlas {
 public:
  /// All lengths are pixels.
  struct Request {
    const FontFace* face;
    std::uint32_t glyph;
    float size;
    float outline;
    float shift;

    auto operator<=>(const Request&) const = default;
  };

  struct Entry {
    std::shared_ptr<const Texture> page;  ///< None for a glyph that shows nothing.
    Rect area;                            ///< Pixels from the pen on the baseline.
    Rect part;                            ///< Fractions of the page from its bottom left.
  };

  /// Valid until the next call.
  const Entry& Find(const Request& request);

 private:
  Entry Store(const GlyphBitmap& bitmap);
  void MakeRoom(int width, int height);

  std::map<Request, Entry> entries;
  std::shared_ptr<Texture> page;
  int shelfTop = 0;
  int shelfHeight = 0;
  int shelfUsed = 0;
};

}  // namespace rt
