#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/physics/Shapes.h"

namespace rt {

/// The broad phase: tells in six table look-ups which of up to 64 boxes may overlap a given one.
///
/// Each axis of a region is cut into slices. A slice knows, one bit a box, which boxes have begun by it and
/// which have not yet ended. Unlike a grid this costs the same for a beam across the screen as for a bullet,
/// finds no pair twice, and does not care how the play field lies in the world.
class BoundsSieve {
 public:
  using Mask = std::uint64_t;
  static constexpr std::size_t CAPACITY = 64;

  /// The sieve is finest inside `region` and still right outside it. All bounds are measurable.
  BoundsSieve(std::span<const shapes::Bounds> boxes, const shapes::Bounds& region);

  /// Bit i is set for every box i that overlaps `bounds`, and for a few that come close.
  Mask Candidates(const shapes::Bounds& bounds) const {
    Mask found = ~Mask{0};
    for (int axis = 0; axis < 3; ++axis) {
      found &= begun[axis][SliceAt(axis, bounds.max[axis])] & notEnded[axis][SliceAt(axis, bounds.min[axis])];
    }
    return found;
  }

 private:
  static constexpr int SLICES = 64;
  using Table = std::array<std::array<Mask, SLICES>, 3>;

  int SliceAt(int axis, float coordinate) const {
    const float within = std::min(std::max(coordinate, region.min[axis]), region.max[axis]);
    return static_cast<int>((within - region.min[axis]) * slicesPerUnit[axis]);
  }

  shapes::Bounds region;
  Vec3 slicesPerUnit;
  Table begun{};
  Table notEnded{};
};

}  // namespace rt
