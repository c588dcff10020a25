#pragma once

#include "runtime/host/ClockPort.h"
#include "runtime/math/Generator.h"

namespace platform {

/// The machine's clock and time zone.
class SystemClock : public rt::ClockPort {
 public:
  SystemClock();

  double UnixSeconds() override;
  int UtcOffsetSeconds() override;
  double SteadySeconds() override;
  std::uint64_t NextSeed() override { return seeds.NextBits(); }

 private:
  rt::Generator seeds;
};

}  // namespace platform
