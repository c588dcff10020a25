#pragma once

#include "runtime/host/ClockPort.h"
#include "runtime/host/Time.h"
#include "runtime/math/Generator.h"

namespace platform {

/// A wall clock that moves only with the frames, so that every run is the same.
class HeadlessClock : public rt::ClockPort {
 public:
  explicit HeadlessClock(std::uint64_t seed = 1) : seeds(seed) {}

  /// The time at the world's start: noon on 1 June 2025, until someone moves it.
  double startSeconds = 1748779200;

  double UnixSeconds() override { return startSeconds + rt::Time::unscaledNow(); }
  int UtcOffsetSeconds() override { return 0; }
  double SteadySeconds() override { return rt::Time::unscaledNow(); }
  std::uint64_t NextSeed() override { return seeds.NextBits(); }

 private:
  rt::Generator seeds;
};

}  // namespace platform
