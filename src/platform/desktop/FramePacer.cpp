#include "platform/desktop/FramePacer.h"

#include <algorithm>

#include "runtime/host/Time.h"

namespace platform {
namespace {

/// Lateness that is carried along instead of being made up. Without it, the jitter of a display near the
/// game's own rate would make the count flicker between none and two.
constexpr double SLACK_FRAMES = 0.5;

}  // namespace

int FramePacer::Advance(double seconds) {
  framesOwed = std::min(framesOwed + seconds * rt::Time::FRAMES_PER_SECOND, MAX_CATCH_UP + SLACK_FRAMES);
  if (framesOwed < 1) return 0;
  const int frames = std::max(1, static_cast<int>(framesOwed - SLACK_FRAMES));
  framesOwed -= frames;
  return frames;
}

double FramePacer::secondsUntilDue() const {
  return std::max(0.0, 1 - framesOwed) / rt::Time::FRAMES_PER_SECOND;
}

}  // namespace platform
