/*
 * Opens one font file twice: FreeType draws its glyphs, and HarfBuzz answers which characters it
 * has and shapes with it. Both use the same face index, so a glyph number from the shaper is valid
 * for drawing. Drawing goes from outline to optional thickening to a grey bitmap, which is copied
 * out of FreeType's memory.
 */
#include "runtime/ui/text/FontFace.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToSubpixels(float pixels) { return std::lround(pixels * 64); }

void Thicken(FT_Library library, FT_Glyph& glyph, float pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Replaces the glyph and frees the old one; on failure the caller keeps the glyph unthickened.
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap Copy(const FT_BitmapGlyphRec& drawn) {
  const FT_Bitmap& source = drawn.bitmap;
  if (source.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
  GlyphBitmap copy{static_cast<int>(source.width), static_cast<int>(source.rows), drawn.left, drawn.top, {}};
  copy.coverage.resize(static_cast<size_t>(copy.width) * copy.height);
  for (int row = 0; row < copy.height; ++row) {
    // Source rows are a pitch apart, which may be more than the width; the copy is packed without
    // gaps.
    std::copy_n(source.buffer + row * source.pitch, copy.width, copy.coverage.begin() + row * copy.width);
  }
  return copy;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_Library rasteriser, const std::string& file, int index) {
  FT_Face outlines = nullptr;
  if (FT_New_Face(rasteriser, file.c_str(), index, &outlines) != 0) return nullptr;
  hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
  hb_face_t* tables = hb_face_create(bytes, index);
  hb_font_t* shaper = hb_font_create(tables);
  // Drops only this function's references: the font keeps the face alive, and the face keeps the
  // bytes.
  hb_face_destroy(tables);
  hb_blob_destroy(bytes);
  return std::make_unique<FontFace>(rasteriser, outlines, shaper);
}

FontFace::FontFace(FT_Library rasteriser, FT_Face outlines, hb_font_t* shaper)
    : rasteriser(rasteriser), outlines(outlines), _shaper(shaper) {}

FontFace::~FontFace() {
  hb_font_destroy(_shaper);
  FT_Done_Face(outlines);
}

bool FontFace::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_shaper, character, &glyph);
}

// At 1000 units to the em and size 20, an advance of 500 units is 500 * 0.001 * 20 = 10 pixels.
float FontFace::emPerUnit() const { return 1.0f / hb_face_get_upem(hb_font_get_face(_shaper)); }

GlyphBitmap FontFace::Rasterise(std::uint32_t glyph, float size, float outline, float shift) const {
  // Light hinting sharpens horizontal strokes and leaves the shaped advances true.
  FT_Glyph shape = nullptr;
  // A width of 0 follows the height, and a resolution of 0 means 72 dpi, where a point is a pixel.
  // The size is set on every call because the face is shared between sizes.
  if (FT_Set_Char_Size(outlines, 0, ToSubpixels(size), 0, 0) != 0 ||
      FT_Load_Glyph(outlines, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(outlines->glyph, &shape) != 0) {
    return {};
  }
  if (outline > 0) Thicken(rasteriser, shape, outline);
  GlyphBitmap bitmap;
  FT_Vector origin{ToSubpixels(shift), 0};
  // On success the outline is freed and replaced by the bitmap glyph; on failure it stays. Either
  // way one glyph is left to release below.
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &origin, /*destroy=*/true) == 0) {
    bitmap = Copy(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return bitmap;
}

}  // namespace rt
