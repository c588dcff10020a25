/*
 * Caches drawn glyphs and packs new ones into a square page, left to right on shelves that stack
 * from the top down. An entry shares ownership of its page, so a copied entry stays drawable after
 * the atlas moves on.
 */
#include "runtime/ui/text/GlyphAtlas.h"

#include "runtime/render/Texture.h"
#include "runtime/ui/text/FontFace.h"

namespace rt {
namespace {

constexpr int PAGE_SIDE = 1024;
/// Empty pixels around each glyph, so that a turned or scaled text has smooth edges.
constexpr int MARGIN = 1;

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(const Request& request) {
  if (const auto known = entries.find(request); known != entries.end()) return known->second;
  // Stored before the map is touched, since making room may clear all entries.
  Entry entry = Store(request.face->Rasterise(request.glyph, request.size, request.outline, request.shift));
  return entries.emplace(request, std::move(entry)).first->second;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * MARGIN;
  const int height = bitmap.height + 2 * MARGIN;
  // Empty or oversized glyphs get an entry without a page, which is cached like the others.
  if (bitmap.coverage.empty() || width > PAGE_SIDE || height > PAGE_SIDE) return {};
  MakeRoom(width, height);

  const std::span<std::uint8_t> pixels = page->EditPixels();
  for (int row = 0; row < bitmap.height; ++row) {
    std::copy_n(&bitmap.coverage[row * bitmap.width], bitmap.width,
                &pixels[(shelfTop + MARGIN + row) * PAGE_SIDE + shelfUsed + MARGIN]);
  }
  const Vec2 size(width, height);
  // Measured to the bottom left: a glyph 12 high with top 10 has a height of 14 with margins and
  // starts at 10 + 1 - 14 = -3.
  const Vec2 fromPen(bitmap.left - MARGIN, bitmap.top + MARGIN - height);
  // Shelves count down from the top but fractions count up from the bottom, hence the flip.
  const Vec2 onPage = Vec2(shelfUsed, PAGE_SIDE - shelfTop - height) / float{PAGE_SIDE};
  shelfUsed += width;
  return {page,
          {fromPen.x, fromPen.y, size.x, size.y},
          {onPage.x, onPage.y, size.x / PAGE_SIDE, size.y / PAGE_SIDE}};
}

void GlyphAtlas::MakeRoom(int width, int height) {
  if (shelfUsed + width > PAGE_SIDE) {
    shelfTop += shelfHeight;
    shelfHeight = shelfUsed = 0;
  }
  // Tested after the shelf change, which may itself run off the page. The reset drops the entries
  // with the page, as their places belong to it.
  if (!page || shelfTop + height > PAGE_SIDE) {
    *this = {};
    page = Texture::Blank(PAGE_SIDE, PAGE_SIDE, Texture::Format::Alpha);
  }
  shelfHeight = std::max(shelfHeight, height);
}

}  // namespace rt
