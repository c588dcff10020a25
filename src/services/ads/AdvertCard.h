#pragma once

#include "core/screens/GameClock.h"
#include "runtime/scene/Object.h"

/// A full-screen advert of the local client. The game stands still under it until the player dismisses it.
class AdvertCard : public rt::Component {
 public:
  static void Describe(rt::Type<AdvertCard>& type);

  /// The latest card, while it is up.
  static inline rt::Ref<AdvertCard> shown;

  void Dismiss();

 protected:
  void OnCreate() override;
  void OnFrame() override;

 private:
  ClockStop clockStop;
};
