#pragma once

#include <cstdint>

namespace rt {

/// The wall clock. Game time is rt::Time.
class ClockPort {
 public:
  virtual ~ClockPort() = default;

  /// Seconds since the start of 1970, UTC.
  virtual double UnixSeconds() = 0;
  /// How far local time is ahead of UTC.
  virtual int UtcOffsetSeconds() = 0;
  /// Real seconds from an arbitrary start that never run backwards, for measuring.
  virtual double SteadySeconds() = 0;
  /// A fresh seed for whatever is seeded from the clock.
  virtual std::uint64_t NextSeed() = 0;
};

}  // namespace rt
