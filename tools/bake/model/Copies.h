#pragma once

#include "bake/model/Reader.h"

namespace bake {

/// Euler degrees: about z, then x, then y.
Mat4 Rotation(Vec3 degrees);

/// Where the copies of a shape go, by its `repeat`, `grid`, `scatter` and `radial`, applied in that order.
std::vector<Mat4> Placements(const Node& shape, Reader& read);

/// What a list of shapes has built so far.
struct Ground {
  const Mesh& mesh;
  size_t soilFaces = 0;  ///< How many of its faces are the first shape's.
};

/// Raises a copy by the height of the soil at its middle. False where something else covers that place, or
/// where the limits in `node` allow nothing to stand.
bool Plant(Mesh& copy, const Ground& ground, const Node& node, Reader& read);

}  // namespace bake
