#pragma once

#include <vector>

#include "runtime/assets/EventList.h"
#include "runtime/scene/Component.h"

namespace rt {
class Image;
}

/// Brings a row of logos out of black and back, one after the other. Times are scaled seconds.
class Splash : public rt::Component {
 public:
  static void Describe(rt::Type<Splash>& type);

  float startWaitTime = 1;
  float endWaitTime = 1;  ///< After each logo.
  float splashTime = 2;
  float splashFadeInTime = 2;
  float splashFadeOutTime = 2;
  std::vector<rt::Ref<rt::Image>> splash;
  rt::EventList callBack;  ///< After the last logo.
  rt::Color colorClear{1, 1, 1, 0};
  bool isEnablePlay = true;  ///< Plays on every activation.

  /// Starts from the first logo.
  void Play();

 protected:
  void OnActivate() override;

 private:
  rt::Routine IEPlay();

  rt::RoutineHandle playing;
};
