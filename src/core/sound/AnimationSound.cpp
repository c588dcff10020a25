/*
 * Plays entries of a list when animation events call CallSE with an index, unless sound is
 * switched off. The SoundManager plays them by name and type; without one, the entry's own source
 * is used if it has one. Verify reports names and event indices that have no sound.
 */
#include "core/sound/AnimationSound.h"

#include "core/save/SaveUser.h"
#include "core/sound/SoundChecks.h"
#include "core/sound/SoundManager.h"
#include "runtime/animation/AnimatorEvents.h"
#include "runtime/audio/AudioSource.h"

void AnimationSound::Sound::Describe(rt::Type<Sound>& description) {
  RT_FIELDS(description, callSE, type, source);
}

void AnimationSound::Describe(rt::Type<AnimationSound>& type) {
  RT_FIELDS(type, soundList);
  RT_OPERATIONS(type, CallSE);
}
RT_REGISTER(AnimationSound);

void AnimationSound::CallSE(int index) const {
  if (SaveUser::SoundOnOff() == 0 || !HasSound(index)) return;

  const Sound& sound = soundList[static_cast<std::size_t>(index)];
  if (!SoundManager::Instance) {
    if (sound.source) sound.source->Play();
  } else if (sound.type == SoundType::BOSS_SE) {
    SoundManager::CallBossSE(sound.callSE);
  } else {
    SoundManager::CallSE(sound.callSE);
  }
}

bool AnimationSound::HasSound(int index) const {
  return Require(index >= 0 && index < std::ssize(soundList), "soundList", "too short");
}

void AnimationSound::Verify() {
  for (const Sound& sound : soundList) SoundChecks::RequireEffect(*this, sound.callSE);
  for (const auto* event : rt::AnimatorEventsOn(object())) {
    // HasSound is called for its report alone. The operation's name has to match the one
    // registered in Describe.
    if (event->operation == "CallSE") HasSound(event->argument.As<int>());
  }
}
