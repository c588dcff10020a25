/*
 * Builds an id from the clock and a random node and writes it as 36 upper-case characters.
 * M_Create_UUID counts local time in ticks, reseeds g_nSeed from the whole seconds to get the
 * clock sequence, and takes a separate seed from the clock port for the node.
 */
#include "services/support/UUID.h"

#include <fmt/core.h>

#include "runtime/host/ClockPort.h"
#include "runtime/host/Ports.h"
#include "runtime/math/Generator.h"

namespace QX {
namespace {

constexpr double TICKS_PER_SECOND = 1e7;
/// From 15 October 1582, where the time of a UUID starts, to 1970.
constexpr std::uint64_t TICKS_BEFORE_1970 = 0x01B21DD213814000;
constexpr unsigned VERSION_BITS = 0x1000;
constexpr unsigned VARIANT_BITS = 0x80;
/// Marks a node that is no network card's address.
constexpr unsigned RANDOM_NODE_BIT = 1;

std::array<std::uint8_t, 6> RandomNode(std::uint64_t seed) {
  rt::Generator random(seed);
  std::array<std::uint8_t, 6> node{};
  // Each draw fills two bytes, the low one first: 0x1234 gives 0x34, then 0x12.
  for (size_t i = 0; i < node.size(); i += 2) {
    const int pair = random.Int(0, 0xFFFF);
    node[i] = static_cast<std::uint8_t>(pair);
    node[i + 1] = static_cast<std::uint8_t>(pair >> 8);
  }
  node[0] |= RANDOM_NODE_BIT;
  return node;
}

std::string Written(const UUID::tarv_uuid_t& id) {
  std::string text = fmt::format("{:08X}-{:04X}-{:04X}-{:02X}{:02X}-", id.time_low, id.time_mid,
                                 id.time_hi_and_version, id.clock_seq_hi_and_reserved, id.clock_seq_low);
  for (const std::uint8_t byte : id.node) text += fmt::format("{:02X}", byte);
  return text;
}

}  // namespace

std::string UUID::M_Create_UUID() {
  rt::ClockPort& clock = *rt::ports().clock;
  const double localSeconds = clock.UnixSeconds() + clock.UtcOffsetSeconds();
  const std::uint64_t ticks = TICKS_BEFORE_1970 + static_cast<std::int64_t>(localSeconds * TICKS_PER_SECOND);
  g_nSeed = static_cast<std::int64_t>(localSeconds);
  const unsigned sequence = NextClockSequence();
  // Splits the ticks from the low end up. At local midnight on 1 January 1970 they are
  // 0x01B21DD213814000, written as 13814000-1DD2-11B2, where the OR has set the leading 1 of the
  // third group. The variant leaves six bits for the sequence's upper byte, so the fourth group
  // starts with 8, 9, A or B.
  return Written(
      {.time_low = static_cast<std::uint32_t>(ticks),
       .time_mid = static_cast<std::uint16_t>(ticks >> 32),
       .time_hi_and_version = static_cast<std::uint16_t>((ticks >> 48) | VERSION_BITS),
       .clock_seq_hi_and_reserved = static_cast<std::uint8_t>(VARIANT_BITS | ((sequence >> 8) & 0x3F)),
       .clock_seq_low = static_cast<std::uint8_t>(sequence),
       .node = RandomNode(clock.NextSeed())});
}

unsigned UUID::NextClockSequence() {
  // A seed of 1 becomes 2745024, which gives 41 after the shift.
  g_nSeed = g_nSeed * 214013 + 2531011;
  return (g_nSeed >> 16) & 0x7FFF;
}

}  // namespace QX
