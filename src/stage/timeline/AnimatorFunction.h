#pragma once

#include <vector>

#include "runtime/assets/EventList.h"
#include "runtime/scene/Object.h"

namespace rt {
class Animator;
}

/// Further events for a stage's timeline: event lists by number, the timeline's pace, and music.
class AnimatorFunction : public rt::Component {
 public:
  using OnCall = rt::EventList;

  static void Describe(rt::Type<AnimatorFunction>& type);

  std::vector<OnCall> onCall;
  rt::Ref<rt::Animator> anim;

  /// A number outside the list does nothing.
  void CallFunction(int number);
  void CallSpeed(float speed);
  static void CallBGM(int id);
  static void CallBGMFade(int id);

 protected:
  void Verify() override;
};
