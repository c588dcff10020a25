#pragma once

#include <optional>

#include "runtime/host/ClockPort.h"
#include "runtime/host/Ports.h"

/// Measures frames per real second, twice a second.
class FrameRateMeter {
 public:
  void Restart() {
    frameCount = 0;
    prevTime = rt::ports().clock->SteadySeconds();
  }

  /// Counts a frame, and answers the rate when a measurement has just ended.
  std::optional<float> Tick() {
    ++frameCount;
    const double elapsed = rt::ports().clock->SteadySeconds() - prevTime;
    if (elapsed < INTERVAL) return std::nullopt;
    const auto rate = static_cast<float>(frameCount / elapsed);
    Restart();
    return rate;
  }

 private:
  static constexpr double INTERVAL = 0.5;

  int frameCount = 0;
  double prevTime = 0;
};
