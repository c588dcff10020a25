/*
 * Forwards to one shared generator, so each draw shifts what later callers get, until Seed
 * replaces its state.
 */
#include "runtime/math/Random.h"

#include "runtime/host/Static.h"

namespace rt::Random {
namespace {

Generator& shared = Static<Generator>();

}  // namespace

float Float(float low, float high) { return shared.Float(low, high); }

int Int(int low, int end) { return shared.Int(low, end); }

void Seed(std::uint64_t seed) { shared = Generator(seed); }

}  // namespace rt::Random
