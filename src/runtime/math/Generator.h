#pragma once

#include <cstdint>

namespace rt {

/// A stream of random numbers that is the same for a seed on every machine.
class Generator {
 public:
  explicit Generator(std::uint64_t seed = 0) : state(seed) {}

  std::uint64_t NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
  }

  /// Uniform from `low` to `high`, both included.
  float Float(float low = 0, float high = 1) {
    constexpr float LARGEST = (1 << 24) - 1;
    return low + (high - low) * (static_cast<float>(NextBits() >> 40) / LARGEST);
  }

  /// Uniform from `low` up to but not including `end`; `low` when that leaves nothing.
  int Int(int low, int end) {
    if (end <= low) return low;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % count));
  }

 private:
  std::uint64_t state;
};

}  // namespace rt
