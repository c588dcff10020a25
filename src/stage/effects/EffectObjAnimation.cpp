/*
 * Plays a list of objects as pages: Play shows the first, OnFrame swaps to the next when its time
 * is up, and after the last one endAction runs.
 */
#include "stage/effects/EffectObjAnimation.h"

#include "runtime/host/Strings.h"

void EffectObjAnimation::Describe(rt::Type<EffectObjAnimation>& type) {
  RT_FIELDS(type, EffectList, playOnAwake, setWaitTime, endAction);
  RT_OPERATIONS(type, Play);
}
RT_REGISTER(EffectObjAnimation);

void EffectObjAnimation::OnFirstFrame() {
  // Empty entries must go first, because the comparison below reads the name of each one.
  std::erase(EffectList, nullptr);
  // Names compare as text, so "a10" comes before "a2".
  std::stable_sort(EffectList.begin(), EffectList.end(),
                   [](auto a, auto b) { return rt::ToLower(a->name()) < rt::ToLower(b->name()); });
  if (playOnAwake) Play();
}

void EffectObjAnimation::Play() {
  activeCnt = 0;
  isPlaying = !EffectList.empty();
  waitTime = rt::Time::now();
  for (std::size_t page = 0; page < EffectList.size(); ++page) Show(page, false);
  Show(0, true);
}

void EffectObjAnimation::OnFrame() {
  if (!isPlaying || rt::Time::now() - waitTime <= setWaitTime) return;
  // Counting restarts from now, so a long frame delays the pages but skips none.
  waitTime = rt::Time::now();
  const std::size_t previous = activeCnt++;
  if (activeCnt < EffectList.size()) {
    Show(previous, false);
    Show(activeCnt, true);
  } else {
    endAction.Invoke(*this);
    isPlaying = false;
    Show(previous, false);
  }
}

void EffectObjAnimation::Show(std::size_t page, bool isShown) const {
  if (page < EffectList.size() && EffectList[page]) EffectList[page]->active(isShown);
}
