#pragma once

#include <memory>
#include <vector>

#include "runtime/render/DrawList.h"
#include "runtime/ui/Survey.h"

namespace rt {

/// Gathers the rectangles of the interface and hands them on in few draw calls: what shares a texture is
/// drawn together, unless something that it overlaps has to come between.
class Painter {
 public:
  /// What follows is drawn at this placement, and multiplied by `tint`.
  void Begin(const Placement& placement, Color tint);
  /// Moves what follows by less than a pixel, so that `point` lies on a pixel's corner.
  void SnapTo(Vec2 point);
  /// `part` is in fractions of the texture, from its bottom left. Without a texture the rectangle is plain.
  void Draw(const std::shared_ptr<const Texture>& texture, const Rect& area, const Rect& part, Color color);

  float canvasScale() const { return place.canvasScale; }

  /// Adds everything to the list, and starts afresh.
  void Flush(DrawList& list);

 private:
  static constexpr int NONE = -1;

  /// Rectangles in a row, of one graphic and one texture.
  struct Piece {
    std::shared_ptr<const Texture> texture;
    Rect clip;
    Rect extent;  ///< On the screen.
    size_t firstVertex = 0;
    size_t quadCount = 0;
    int next = NONE;  ///< In its batch.
  };
  struct Batch {
    int first;
    int last;
  };

  void AddToBatch(int index);
  bool Covers(const Batch& batch, const Rect& extent) const;
  std::span<const std::uint32_t> QuadIndices(size_t quadCount);

  Placement place;
  Color tint;
  bool startsPiece = true;
  std::vector<FlatVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Piece> pieces;
  std::vector<Batch> batches;
};

}  // namespace rt
