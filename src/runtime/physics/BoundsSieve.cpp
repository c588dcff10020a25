/*
 * Builds the tables that Candidates reads: marks the slices where each box begins and ends, then
 * spreads the marks.
 */
#include "runtime/physics/BoundsSieve.h"

namespace rt {
namespace {

constexpr float THINNEST_REGION = 1e-3F;

}  // namespace

BoundsSieve::BoundsSieve(std::span<const shapes::Bounds> boxes, const shapes::Bounds& region)
    : region(region), slicesPerUnit(float{SLICES - 1} / glm::max(region.max - region.min, THINNEST_REGION)) {
  for (int axis = 0; axis < 3; ++axis) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      begun[axis][SliceAt(axis, boxes[i].min[axis])] |= Mask{1} << i;
      notEnded[axis][SliceAt(axis, boxes[i].max[axis])] |= Mask{1} << i;
    }
    // A box that begins in slice 3 has also begun in 4 to 63; ends spread the other way, towards
    // slice 0.
    for (int slice = 1; slice < SLICES; ++slice) begun[axis][slice] |= begun[axis][slice - 1];
    for (int slice = SLICES - 2; slice >= 0; --slice) notEnded[axis][slice] |= notEnded[axis][slice + 1];
  }
}

}  // namespace rt
