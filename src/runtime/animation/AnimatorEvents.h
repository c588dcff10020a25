#pragma once

#include <vector>

#include "runtime/animation/AnimationClip.h"

namespace rt {

/// For the content check: every event that the animators on `object` may send to its components.
std::vector<const AnimationClip::Event*> AnimatorEventsOn(const Object& object);

}  // namespace rt
