#pragma once

/// A value past an end becomes that end or, with `isLoop`, the other.
constexpr int Confine(int value, int low, int high, bool isLoop) {
  if (value > high) return isLoop ? low : high;
  if (value < low) return isLoop ? high : low;
  return value;
}
