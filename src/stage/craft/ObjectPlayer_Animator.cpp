/*
 * Turns the craft's play off while its comeback state runs and on again afterwards, and ends an
 * explosion by taking one from rest and starting the comeback. The craft is looked up among the
 * animator's parents on each call, and nothing happens without one.
 */
#include "stage/craft/ObjectPlayer_Animator.h"

#include "runtime/animation/Animator.h"
#include "stage/craft/ObjectPlayer.h"

void ObjectPlayer_Animator::Describe(rt::Type<ObjectPlayer_Animator>& type) { RT_FIELDS(type, thisState); }
RT_REGISTER(ObjectPlayer_Animator);

void ObjectPlayer_Animator::OnEnterState(rt::Animator& animator) {
  const rt::Ref<ObjectPlayer> craft = animator.object().GetInParents<ObjectPlayer>();
  if (craft && thisState == State::Comeback) craft->isPlay(false);
}

void ObjectPlayer_Animator::OnLeaveState(rt::Animator& animator) {
  const rt::Ref<ObjectPlayer> craft = animator.object().GetInParents<ObjectPlayer>();
  if (!craft) return;
  if (thisState == State::Comeback) {
    craft->isPlay(true);
    craft->enableOutline(false);
  } else if (thisState == State::Explosion) {
    // rest is lowered first, so Comeback runs with the new count.
    craft->rest(craft->rest() - 1);
    craft->Comeback(true);
  }
}
