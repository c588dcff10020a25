#pragma once

#include "runtime/math/Generator.h"

/// The game's shared random numbers. Pure looks keep a Generator of their own, so that they cannot
/// change how a game goes.
namespace rt::Random {

/// Uniform from `low` to `high`, both included.
float Float(float low = 0, float high = 1);

/// Uniform from `low` up to but not including `end`; `low` when that leaves nothing.
int Int(int low, int end);

/// The world seeds the shared numbers from the clock port when it starts.
void Seed(std::uint64_t seed);

}  // namespace rt::Random
