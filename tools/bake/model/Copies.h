#pragma once

#include "bake/model/Reader.h"

namespace bake {

/// Euler degrees: about z, then x, then y.
Mat4 Rotation(Vec3 degrees);

/// Where the copies of a shape go, by its `repeat`, `grid`, `scatter` and `radial`, applied in that order.
std::vector<Mat4> Placements(const Node& shape, Reader& read);

}  // namespace bake
