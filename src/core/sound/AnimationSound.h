#pragma once

#include <string>
#include <vector>

#include "runtime/scene/Component.h"

namespace rt {
class AudioSource;
}

/// Lets animation events play sounds from a list, by index.
class AnimationSound : public rt::Component {
 public:
  enum class SoundType { SE, BOSS_SE };

  struct Sound {
    static void Describe(rt::Type<Sound>& description);

    std::string callSE;
    SoundType type = SoundType::SE;
    rt::Ref<rt::AudioSource> source;  ///< Plays in a scene without a SoundManager; optional.
  };

  static void Describe(rt::Type<AnimationSound>& type);

  std::vector<Sound> soundList;

  void CallSE(int index) const;

 protected:
  void Verify() override;

 private:
  bool HasSound(int index) const;
};
