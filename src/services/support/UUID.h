#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "runtime/host/Static.h"

namespace QX {

/// Makes user ids: time-based, in the layout of a version-1 UUID, with a random node.
class UUID {
 public:
  struct tarv_uuid_t {
    std::uint32_t time_low = 0;
    std::uint16_t time_mid = 0;
    std::uint16_t time_hi_and_version = 0;
    std::uint8_t clock_seq_hi_and_reserved = 0;
    std::uint8_t clock_seq_low = 0;
    std::array<std::uint8_t, 6> node{};
  };

  static std::string M_Create_UUID();

 private:
  static unsigned NextClockSequence();

  static inline std::uint64_t& g_nSeed = rt::Static<std::uint64_t>();
};

}  // namespace QX
