/*
 * Gathers the events of the clips in each state of an object's animators, skipping animators
 * without a controller. The pointers lead into the clips themselves, so they are valid only while
 * those clips exist and stay unchanged.
 */
#include "runtime/animation/AnimatorEvents.h"

#include "runtime/animation/AnimationState.h"
#include "runtime/animation/Animator.h"
#include "runtime/scene/Object.h"

namespace rt {

std::vector<const AnimationClip::Event*> AnimatorEventsOn(const Object& object) {
  std::vector<const AnimationClip::Event*> events;
  const auto addEventsOf = [&](const AnimationState& state) {
    for (const auto& motion : state.motions) {
      for (const AnimationClip::Event& event : motion.clip.events()) events.push_back(&event);
    }
  };
  object.ForEach<Animator>([&](const Animator& animator) {
    if (!animator.controller()) return;
    for (const auto& layer : animator.controller()->layers()) {
      for (const AnimationState& state : layer) addEventsOf(state);
    }
  });
  return events;
}

}  // namespace rt
