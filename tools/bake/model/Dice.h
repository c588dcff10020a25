#pragma once

#include <cstdint>

namespace bake {

/// Random numbers that are the same on every machine (SplitMix64).
class Dice {
 public:
  explicit Dice(uint64_t seed = 0) : state(seed) {}

  /// Independent dice for a numbered purpose; these are left as they are.
  Dice Fork(int64_t purpose) const { return Dice(Scramble(state ^ Scramble(purpose + STEP))); }

  float Between(float low, float high) {
    state += STEP;
    return low + (high - low) * (static_cast<float>(Scramble(state) >> 40) / (1 << 24));
  }

 private:
  static constexpr uint64_t STEP = 0x9E3779B97F4A7C15;

  static uint64_t Scramble(uint64_t bits) {
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
  }

  uint64_t state;
};

}  // namespace bake
