#pragma once

#include <cstdint>

#include "runtime/host/Static.h"

namespace rt {
namespace detail {

struct Clocks {
  std::int64_t frame = 0;
  std::int64_t physicsSteps = 0;
  double scaledFrames = 0;  ///< Scaled time in frames, so that whole scales add up exactly.
  double now = 0;
  float delta = 0;
  float scale = 1;
  float frameScale = 1;
};

}  // namespace detail

/// The game's clocks, in seconds. They count frames, never the wall clock.
class Time {
 public:
  static constexpr int FRAMES_PER_SECOND = 60;
  /// The length of a frame in unscaled time, and of a physics step in scaled time.
  static constexpr float STEP = 1.0F / FRAMES_PER_SECOND;
  /// Times that differ by less than this are the same.
  static constexpr double ROUNDING = 1e-5;

  /// Scaled time. Inside a physics step it is that step's own time.
  static double now() { return clocks.now; }
  /// The scaled length of this frame. Inside a physics step it is STEP.
  static float delta() { return clocks.delta; }

  /// Whether scaled time has come to `time`, forgiving the rounding of a float that was added to it.
  static bool HasReached(double time) { return !(clocks.now + ROUNDING < time); }

  static double unscaledNow() { return static_cast<double>(clocks.frame) / FRAMES_PER_SECOND; }
  static float unscaledDelta() { return STEP; }

  /// The time of the latest physics step.
  static double physicsNow() { return static_cast<double>(clocks.physicsSteps) / FRAMES_PER_SECOND; }
  static std::int64_t physicsSteps() { return clocks.physicsSteps; }

  /// The number of the running frame; the first is 1.
  static std::int64_t frame() { return clocks.frame; }

  /// How fast scaled time runs. A change takes effect with the next frame.
  static float scale() { return clocks.scale; }
  static void scale(float value);

 private:
  friend class World;

  static void BeginFrame();
  /// Enters the next physics step if one is due; otherwise returns to the frame's time.
  static bool BeginPhysicsStep();

  static inline detail::Clocks& clocks = Static<detail::Clocks>();
};

}  // namespace rt
