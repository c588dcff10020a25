#pragma once

#include <algorithm>
#include <cmath>

namespace rt {

/// The stretch of a clip that one step plays, in normalised time. `to` lies below `from` backwards.
struct Sweep {
  double from = 0;
  double to = 0;
  bool loops = false;
  bool isFirst = false;  ///< Play begins at `from`, so the events right there are still due.
  bool isLast = false;   ///< Play ends at `to`, so no new round of a loop begins there.

  /// The round of the loop that `time` lies in. The seam belongs to the round that ends there.
  double RoundAt(double time) const {
    if (!loops) return 0;
    return time > 0 ? std::ceil(time) - 1 : std::floor(time);
  }

  /// How far into the clip `time` is, from 0 to 1.
  double ShareAt(double time) const { return std::clamp(time - RoundAt(time), 0.0, 1.0); }

  bool Passes(double time) const {
    if (time == from) return isFirst;
    return from < to ? from < time && time <= to : to <= time && time < from;
  }
};

}  // namespace rt
