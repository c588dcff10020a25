#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/Component.h"

namespace rt {
class Animator;
}
class BossAnimator;

/// What the content check of bosses, parts and weapons asks of their animators.
namespace BossChecks {

struct Event {
  std::string_view operation;
  std::string argument;

  /// 0 for an argument that is no whole number, which the animator's own check reports.
  int number() const;
};

/// The events in the clips of the animators on the component's object.
std::vector<Event> EventsFor(const rt::Component& receiver);

/// Logs an error that names `user` when the animator is set and has no such state on any layer.
void RequireState(const rt::Component& user, rt::Ref<rt::Animator> animator, std::string_view state);
void RequireState(const rt::Component& user, rt::Ref<BossAnimator> wrapper, std::string_view state);

}  // namespace BossChecks
