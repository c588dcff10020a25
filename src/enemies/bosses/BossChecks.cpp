/*
 * Turns the animator events on an object into plain records and looks up state names among a
 * controller's clip names, so that callers can report content that does not match.
 */
#include "enemies/bosses/BossChecks.h"

#include "enemies/bosses/BossAnimator.h"
#include "runtime/animation/AnimationController.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/AnimatorEvents.h"
#include "runtime/host/Strings.h"
#include "runtime/scene/Object.h"

namespace BossChecks {

int Event::number() const { return rt::ParseInt(argument).value_or(0); }

std::vector<Event> EventsFor(const rt::Component& receiver) {
  std::vector<Event> events;
  for (const auto* event : rt::AnimatorEventsOn(receiver.object())) {
    // `operation` is only a view, so a record must not outlive the animator event it came from;
    // the argument is a string of its own.
    events.push_back({event->operation, event->argument.text()});
  }
  return events;
}

void RequireState(const rt::Component& user, rt::Ref<rt::Animator> animator, std::string_view state) {
  if (!animator) return;
  // An animator without a controller has no names, so every state asked of it is reported. A
  // missing animator was passed over above.
  const auto names =
      animator->controller() ? animator->controller()->clipNames() : std::vector<std::string>();
  if (std::find(names.begin(), names.end(), state) == names.end())
    user.ReportError(fmt::format("the animator of {} has no state \"{}\"", animator->object().name(), state));
}

void RequireState(const rt::Component& user, rt::Ref<BossAnimator> wrapper, std::string_view state) {
  if (wrapper) RequireState(user, wrapper->GetAnimator(), state);
}

}  // namespace BossChecks
