#pragma once

#include <vector>

#include "runtime/assets/EventList.h"
#include "runtime/scene/Object.h"

/// A flip-book: shows its objects one after another, in the order of their names.
class EffectObjAnimation : public rt::Component {
 public:
  static void Describe(rt::Type<EffectObjAnimation>& type);

  std::vector<rt::Ref<rt::Object>> EffectList;
  bool playOnAwake = true;
  float setWaitTime = 0.05F;  ///< Seconds for each object.
  rt::EventList endAction;

  void Play();

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void Show(std::size_t page, bool isShown) const;

  bool isPlaying = false;
  std::size_t activeCnt = 0;
  double waitTime = 0;  ///< When the present object appeared.
};
