#include "fuzz/Coverage.h"

#include <array>
#include <bit>
#include <cstdint>

namespace fuzz::Coverage {
namespace {

constexpr std::size_t SLOTS = 1 << 16;

std::uint8_t hits[SLOTS];
/// For each branch, a bit for each power of two that its hits have reached in some run.
std::array<std::uint8_t, SLOTS> seen;
std::uintptr_t previousBlock = 0;
int branchCount = 0;

}  // namespace

/// The compiler calls this at the start of each block.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::no_sanitize("address", "undefined")]] void __sanitizer_cov_trace_pc() {
  const auto block = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  std::uint8_t& count = hits[(block ^ previousBlock) % SLOTS];
  if (count < UINT8_MAX) ++count;
  previousBlock = block >> 1;  // So that the way there and the way back differ.
}

void BeginRun() {
  for (std::uint8_t& count : hits) count = 0;
  previousBlock = 0;
}

bool EndRun() {
  bool isNew = false;
  for (std::size_t slot = 0; slot < SLOTS; ++slot) {
    if (hits[slot] == 0) continue;
    const std::uint8_t magnitude = std::bit_floor(hits[slot]);
    if (seen[slot] == 0) ++branchCount;
    isNew |= (seen[slot] & magnitude) == 0;
    seen[slot] |= magnitude;
  }
  return isNew;
}

int branches() { return branchCount; }

}  // namespace fuzz::Coverage
