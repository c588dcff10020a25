/*
 * Collects textured quads and reorders them into batches without changing what lies over what.
 * Begin sets placement and tint for the Draw calls after it, and those add quads to pieces. Flush
 * links the pieces into batches, hands them to the draw list and empties the painter.
 */
#include "runtime/ui/Painter.h"

namespace rt {
namespace {

constexpr Vec2 CORNERS[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
constexpr std::uint32_t TRIANGLES[] = {0, 1, 2, 0, 2, 3};

}  // namespace

void Painter::Begin(const Placement& placement, Color color) {
  place = placement;
  tint = color.WithAlpha(color.a * placement.alpha);
  // The next visible quad opens a new piece, even with the same texture, because clip and extent
  // belong to one placement.
  startsPiece = true;
}

void Painter::SnapTo(Vec2 point) {
  const Vec2 onScreen = place.toScreen(point);
  place.toScreen.origin += glm::round(onScreen) - onScreen;
}

void Painter::Draw(const std::shared_ptr<const Texture>& texture, const Rect& area, const Rect& part,
                   Color color) {
  const ColorBytes bytes = ToBytes(color * tint);
  const Rect extent = place.toScreen.Around(area);
  const bool shows = bytes[3] > 0 && area.width > 0 && area.height > 0 && Overlap(extent, place.clip);
  if (!shows) return;

  // After a Flush there are no pieces, and `startsPiece` is what keeps back() from being called
  // then.
  if (startsPiece || pieces.back().texture != texture) {
    pieces.push_back({texture, place.clip, extent, vertices.size()});
    startsPiece = false;
  }
  Piece& piece = pieces.back();
  piece.extent =
      Between(glm::min(piece.extent.min(), extent.min()), glm::max(piece.extent.max(), extent.max()));
  ++piece.quadCount;
  for (const Vec2& corner : CORNERS) {
    // `part` counts from the bottom left, while the vertex gets v counted from the other end,
    // hence 1 - uv.y.
    const Vec2 uv = part.min() + part.size() * corner;
    vertices.push_back({place.toScreen(area.min() + area.size() * corner), {uv.x, 1 - uv.y}, bytes});
  }
}

void Painter::Flush(DrawList& list) {
  for (int i = 0; i < std::ssize(pieces); ++i) AddToBatch(i);
  for (const Batch& batch : batches) {
    for (int i = batch.first; i != NONE; i = pieces[i].next) {
      const Piece& piece = pieces[i];
      const std::span corners(&vertices[piece.firstVertex], piece.quadCount * std::size(CORNERS));
      list.AddFlat(piece.texture, piece.clip, corners, QuadIndices(piece.quadCount));
    }
  }
  vertices.clear();
  pieces.clear();
  batches.clear();
  startsPiece = true;
}

/// The piece sinks past the batches that it does not touch, to the latest one that is drawn like it.
void Painter::AddToBatch(int index) {
  const Piece& piece = pieces[index];
  for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
    Piece& last = pieces[batch->last];
    // Likeness is tested before overlap, since a piece may cover its own batch: it is drawn after
    // it anyway. Of the textures A, B, A, the third piece joins the first unless it overlaps B.
    if (last.texture == piece.texture && last.clip == piece.clip) {
      last.next = batch->last = index;
      return;
    }
    if (Covers(*batch, piece.extent)) break;
  }
  batches.push_back({index, index});
}

bool Painter::Covers(const Batch& batch, const Rect& extent) const {
  for (int i = batch.first; i != NONE; i = pieces[i].next) {
    if (Overlap(pieces[i].extent, extent)) return true;
  }
  return false;
}

// Grows the shared indices and keeps them across flushes. They count from each piece's own first
// corner, so one run serves every piece; the second quad gets 4, 5, 6, 4, 6, 7.
std::span<const std::uint32_t> Painter::QuadIndices(size_t quadCount) {
  for (size_t quad = indices.size() / std::size(TRIANGLES); quad < quadCount; ++quad) {
    for (const std::uint32_t corner : TRIANGLES) indices.push_back(quad * std::size(CORNERS) + corner);
  }
  return {indices.data(), quadCount * std::size(TRIANGLES)};
}

}  // namespace rt
