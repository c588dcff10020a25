#pragma once

#include <vector>

#include "runtime/scene/Component.h"

namespace rt {
class Animator;
class ParticleSystem;
}  // namespace rt

/// Adds the reading in kana to the logo on a Japanese device.
class TitleLogoKana : public rt::Component {
 public:
  static void Describe(rt::Type<TitleLogoKana>& type);

  rt::Ref<rt::Object> titleLogoKana;

 protected:
  void OnFirstFrame() override;
};

/// Holds the logo still, without its sparks, while the pause menu is shown.
class TitleOptionPause : public rt::Component {
 public:
  static void Describe(rt::Type<TitleOptionPause>& type);

  rt::Ref<rt::Animator> titleLogoAnimator;
  std::vector<rt::Ref<rt::ParticleSystem>> sparkEffects;

 protected:
  void OnFrame() override;

 private:
  bool lastOptionActive = false;
};
