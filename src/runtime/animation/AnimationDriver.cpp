/*
 * Keeps one shared list of woken drivers and advances the live ones in list order. Activation
 * appends a driver; AdvanceAll first drops the entries that are gone or switched off, and clearing
 * isListed as they go lets a later activation list them again.
 */
#include "runtime/animation/AnimationDriver.h"

#include <utility>
#include <vector>

namespace rt {
namespace {

auto& drivers = Static<std::vector<Ref<AnimationDriver>>>();

}  // namespace

void AnimationDriver::Describe(Type<AnimationDriver>& type) { RT_FIELDS(type, unscaled); }

void AnimationDriver::AdvanceAll() {
  std::erase_if(drivers, [](Ref<AnimationDriver> driver) {
    if (driver) driver->isListed = driver->isSwitchedOn();
    return !driver || !driver->isListed;
  });

  const auto advance = [](std::size_t begin, bool passesTime) {
    // The end is fixed before the loop and entries are fetched by index, because Advance may wake
    // drivers and so grow the vector meanwhile.
    for (std::size_t i = begin, end = drivers.size(); i < end; ++i) {
      AnimationDriver* driver = drivers[i].get();
      if (!driver || !driver->isLive()) continue;
      const float delta = driver->unscaled ? Time::unscaledDelta() : Time::delta();
      driver->Guard([&] { driver->Advance(passesTime ? delta : 0); });
    }
  };
  const std::size_t firstWoken = drivers.size();
  advance(0, true);
  // What this step has woken starts with the next one, but is not drawn out of pose meanwhile.
  advance(firstWoken, false);
}

void AnimationDriver::OnActivate() {
  if (!std::exchange(isListed, true)) drivers.emplace_back(this);
}

}  // namespace rt
