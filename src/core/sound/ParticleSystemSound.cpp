/*
 * Plays a list of sounds in step with a particle system. Activation and the first frame both
 * restart one named routine, which waits for a fresh run of the system and then works through the
 * list.
 */
#include "core/sound/ParticleSystemSound.h"

#include "core/sound/SoundChecks.h"
#include "core/sound/SoundManager.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/particles/ParticleSystem.h"

namespace {

constexpr std::string_view ROUTINE_NAME = "IEPlaySE";
/// A system that is further on than this many seconds is still in its previous run.
constexpr float FRESH_TIME = 0.1F;

}  // namespace

void ParticleSystemSound::SE::Describe(rt::Type<SE>& type) { RT_FIELDS(type, playSE, waitTime, source); }

void ParticleSystemSound::Describe(rt::Type<ParticleSystemSound>& type) {
  RT_FIELDS(type, sys, seList, isReuse, isPlay);
}
RT_REGISTER(ParticleSystemSound);

void ParticleSystemSound::Restart() {
  // Restart can come twice in a row; stopping the earlier routine keeps the sounds from doubling.
  StopRoutine(ROUTINE_NAME);
  if (Require(static_cast<bool>(sys), "sys")) Start(ROUTINE_NAME, IEPlaySE());
}

rt::Routine ParticleSystemSound::IEPlaySE() {
  while (sys->time() > FRESH_TIME) co_await rt::NextFrame();
  while (!sys->playing()) co_await rt::NextFrame();

  // The waits add up: with wait times 0.5 and 0.2, the sounds start after about 0.5 and 0.7
  // seconds.
  for (const SE& sound : seList) {
    co_await rt::UnscaledSeconds(sound.waitTime);
    if (sound.source) {
      sound.source->Play();
    } else {
      SoundManager::CallSE(sound.playSE);
    }
  }
}

void ParticleSystemSound::Verify() {
  for (const SE& sound : seList) SoundChecks::RequireEffect(*this, sound.playSE);
}
