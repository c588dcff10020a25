#pragma once

#include "bake/model/Mesh.h"

namespace bake {

/// A cut through a solid. All sections of one solid have the same number of points.
struct Section {
  Ring points;
  std::optional<Color> color = {};  ///< Of the stretch up to the next section; of the end, for the last.
};

struct SkinOptions {
  bool isLoop = false;  ///< The last section joins the first, and there are no ends.
  int smooth = 1;       ///< Each stretch becomes this many, along a curve through the sections.
};

/// The closed solid through the sections.
Mesh Skin(std::vector<Section> sections, SkinOptions options = {});

/// A regular polygon with its corners on the circle and a flat side at the bottom.
Outline Polygon(int sides, float radius = 1);

/// A rectangle about the origin with its corners cut; always eight points.
Outline CutRectangle(Vec2 size, float cut);

}  // namespace bake
