#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace rt {

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  ///< Pixels from the pen to the first column.
  int top = 0;   ///< Pixels from the baseline up to the first row.
  std::vector<std::uint8_t> coverage;
};

/// One font file. It is mapped, not read, so that only the pages of the glyphs in use take memory.
class FontFace {
 public:
  /// None when the file is missing or holds no font.
  static std::unique_ptr<FontFace> Open(FT_LibraryRec_* rasteriser, const std::string& file, int index);

  FontFace(FT_LibraryRec_* rasteriser, FT_FaceRec_* outlines, hb_font_t* shaper);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  bool Has(char32_t character) const;
  hb_font_t* shaper() const { return _shaper; }
  /// The share of the font size that one of the shaper's units stands for.
  float emPerUnit() const;

  /// Draws a glyph at `size` pixels to the em, thickened on every side by `outline` pixels and
  /// moved to the right by `shift`, a fraction of a pixel.
  GlyphBitmap Rasterise(std::uint32_t glyph, float size, float outline, float shift) const;

 private:
  FT_LibraryRec_* rasteriser;
  FT_FaceRec_* outlines;
  hb_font_t* _shaper;
};

}  // namespace rt
