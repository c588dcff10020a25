#pragma once

#include <string>
#include <vector>

#include "runtime/scene/Component.h"

namespace rt {
class AudioSource;
class ParticleSystem;
}  // namespace rt

/// Plays a row of sounds each time that its particle system starts afresh.
class ParticleSystemSound : public rt::Component {
 public:
  struct SE {
    static void Describe(rt::Type<SE>& type);

    std::string playSE;
    float waitTime = 0;               ///< Unscaled seconds after the entry before.
    rt::Ref<rt::AudioSource> source;  ///< Plays in place of `playSE`; optional.
  };

  static void Describe(rt::Type<ParticleSystemSound>& type);

  rt::Ref<rt::ParticleSystem> sys;
  std::vector<SE> seList;
  bool isReuse = false;
  bool isPlay = false;

 protected:
  void OnActivate() override { Restart(); }
  void OnFirstFrame() override { Restart(); }
  void Verify() override;

 private:
  void Restart();
  rt::Routine IEPlaySE();
};
