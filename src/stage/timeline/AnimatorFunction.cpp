/*
 * Lets a timeline animation invoke numbered event lists, set the stage's pace and change the
 * music.
 */
#include "stage/timeline/AnimatorFunction.h"

#include "core/sound/SoundChecks.h"
#include "core/sound/SoundManager.h"
#include "runtime/animation/Animator.h"
#include "runtime/animation/AnimatorEvents.h"
#include "stage/timeline/StageManager.h"

void AnimatorFunction::Describe(rt::Type<AnimatorFunction>& type) {
  RT_FIELDS(type, onCall, anim);
  RT_OPERATIONS(type, CallFunction, CallSpeed, CallBGM, CallBGMFade);
}
RT_REGISTER(AnimatorFunction);

void AnimatorFunction::CallFunction(int number) {
  if (number >= 0 && number < std::ssize(onCall)) onCall[number].Invoke(*this);
}

void AnimatorFunction::CallSpeed(float speed) {
  // Without an animator the stage's pace stays as it was too, so the two are not set apart.
  if (!anim) return;
  StageManager::direction(speed);
  anim->SetParameter("direction", speed);
}

void AnimatorFunction::CallBGM(int id) { SoundManager::CallBGM(id, false); }
void AnimatorFunction::CallBGMFade(int id) { SoundManager::CallBGM(id, true); }

void AnimatorFunction::Verify() {
  for (const auto* event : rt::AnimatorEventsOn(object())) {
    // The prefix matches CallBGMFade as well, so the music number of either event is checked.
    if (event->operation.starts_with("CallBGM")) SoundChecks::RequireMusic(*this, event->argument.As<int>());
  }
}
