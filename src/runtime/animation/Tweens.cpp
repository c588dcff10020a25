/*
 * Keeps a list of running moves, at most one for each transform, and steps them all in Advance.
 * MoveLocal only records the start and goal, so even a move of 0 seconds waits for the next
 * Advance.
 */
#include "runtime/animation/Tweens.h"

#include <vector>

#include "runtime/scene/Transform.h"

namespace rt {
namespace {

struct Tween {
  Ref<Transform> target;
  Vec3 start;
  Vec3 goal;
  TweenTiming timing;
  double elapsed = 0;

  // Negated so that NaN seconds count as arrived; 0 seconds do too, and neither reaches the
  // division in Advance.
  bool hasArrived() const { return !(elapsed < timing.seconds); }
};

std::vector<Tween>& tweens = Static<std::vector<Tween>>();

}  // namespace

void Tweens::MoveLocal(Transform& target, Vec3 goal, TweenTiming timing) {
  Stop(target);
  tweens.push_back({target, target.localPosition(), goal, timing});
}

void Tweens::Stop(const Transform& target) {
  std::erase_if(tweens, [&](const Tween& tween) { return tween.target.get() == &target; });
}

void Tweens::StopAll() { tweens.clear(); }

void Tweens::Advance() {
  // Lost targets go first, since the loop uses each one without asking.
  std::erase_if(tweens, [](const Tween& tween) { return !tween.target; });
  for (Tween& tween : tweens) {
    tween.elapsed += tween.timing.unscaled ? Time::unscaledDelta() : Time::delta();
    if (tween.hasArrived()) {
      // Sets the goal itself, free of rounding, before the move is dropped below.
      tween.target->localPosition(tween.goal);
    } else {
      const float share = Eased(tween.timing.ease, static_cast<float>(tween.elapsed / tween.timing.seconds));
      tween.target->localPosition(Mix(tween.start, tween.goal, share));
    }
  }
  std::erase_if(tweens, [](const Tween& tween) { return tween.hasArrived(); });
}

}  // namespace rt
