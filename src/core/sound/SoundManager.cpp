/*
 * Plays effects, boss effects, jingles and music through the audio sources of one shared instance.
 * A call by name or index finds a record in a sound list, gets its clip from a cache keyed by
 * prefix and file name, and hands it to a source. Effects take turns on a fixed set of sources,
 * boss effects loop on a source each, and music changes between two sources, at once or through a
 * mixer fade. UpdateVolume applies the current options to these sources.
 */
#include "core/sound/SoundManager.h"

#include "core/save/OptionSetting.h"
#include "core/save/SaveUser.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/scene/Scenes.h"

namespace {

constexpr std::string_view SE_PREFIX = "SE_";
constexpr std::string_view BGM_PREFIX = "BGM_";
constexpr std::string_view JINGLE_PREFIX = "JINGLE_";
constexpr const char* MUSIC_LEVEL = "BGMVolume";

constexpr float VOLUME_PER_STEP = 0.05F;
// Scales the effects down further: 10 steps give 0.5 * 0.3 = 0.15.
constexpr float FULL_SE_VOLUME = 0.3F;
constexpr int PRELOADED_MUSIC[] = {0, 1, 5, 7, 10};

bool IsSoundOn() { return SaveUser::SoundOnOff() == 1; }

// Steps are scaled and clamped: 10 gives 0.5 and 25 gives 1. Missing options count as silence.
float VolumeOf(int OptionSetting::*steps) {
  const rt::Ref<OptionSetting> options = OptionSetting::Instance();
  return options ? rt::Clamp01(static_cast<float>((*options).*steps) * VOLUME_PER_STEP) : 0;
}

void SetVolume(rt::Ref<rt::AudioSource> source, float volume) {
  if (source) source->volume = volume;
}

}  // namespace

void SoundManager::Describe(rt::Type<SoundManager>& type) {
  RT_FIELDS(type, fadespeed, SEsoundList, BGMsoundList, JinglesoundList, mixBgmGroup, mixSeGroup,
            minJingleGroup, bgmSource1, bgmSource2, jingleSource);
  // The cast picks the overload that takes a name, which is the form that content binds.
  type.Operation("CallSE", static_cast<void (*)(std::string_view)>(&CallSE));
}
RT_REGISTER(SoundManager);

void SoundManager::OnCreate() {
  Singleton::OnCreate();
  if (!isAccepted()) return;
  if (speed == 0 && !isInit) speed = 1;
  if (jingleValue == 0 && !isInit) jingleValue = 1;

  for (rt::Ref<rt::AudioSource>& source : seSource) source = AddSource(seValue(), false, mixSeGroup);
  if (!bgmSource1) bgmSource1 = AddSource(bgmValue(), true, mixBgmGroup);
  if (!bgmSource2) bgmSource2 = AddSource(bgmValue(), true, mixBgmGroup);
  if (!jingleSource) jingleSource = AddSource(jingleValue, false, minJingleGroup);

  if (OptionSetting::Instance() && OptionSetting::Instance()->IsLoaded()) UpdateVolume();
  isInit = true;
}

// Makes a manager when neither Instance nor a scene has one. If a scene holds one that is not yet
// Instance, no second is made and the result is false, so callers have to test it before they use
// Instance.
bool SoundManager::CheckSingleTon() {
  if (!Instance && !rt::Scenes::Find<SoundManager>())
    rt::Object::Create("__SoundManager").Add<SoundManager>();
  return static_cast<bool>(Instance);
}

rt::AudioSource& SoundManager::AddSource(float volume, bool loop,
                                         std::shared_ptr<rt::AudioGroup> output) const {
  auto& source = object().Add<rt::AudioSource>();
  source.volume = volume;
  source.loop = loop;
  source.playOnActivate = false;
  source.output = std::move(output);
  return source;
}

// Volumes

float SoundManager::seValue() { return FULL_SE_VOLUME * VolumeOf(&OptionSetting::seVolume); }

float SoundManager::bgmValue() { return VolumeOf(&OptionSetting::bgmVolume); }

void SoundManager::UpdateVolume() {
  const bool isOn = IsSoundOn();
  // Switching sound off works without options, since the volumes become 0; switching it on needs
  // them for the levels.
  if (!CheckSingleTon() || (isOn && !OptionSetting::Instance())) return;

  const float effects = isOn ? seValue() : 0;
  const float music = isOn ? bgmValue() : 0;
  for (const rt::Ref<rt::AudioSource> source : Instance->seSource) SetVolume(source, effects);
  for (const auto& [key, source] : Instance->bossSESource) SetVolume(source, effects);
  SetVolume(Instance->bgmSource1, music);
  SetVolume(Instance->bgmSource2, music);
  SetVolume(Instance->jingleSource, isOn ? jingleValue : 0);
}

// Lists and clips

const SoundManager::Record* SoundManager::Find(List list, int index) {
  // A record that is not null also proves that Instance is set, which Preload and CallBossSE rely
  // on.
  return CheckSingleTon() && (*Instance).*list ? ((*Instance).*list)->Find(index) : nullptr;
}

const SoundManager::Record* SoundManager::Find(List list, std::string_view name) {
  return CheckSingleTon() && (*Instance).*list ? ((*Instance).*list)->Find(name) : nullptr;
}

std::shared_ptr<rt::AudioClip> SoundManager::GetClip(std::string_view path, std::string_view bundleName,
                                                     std::string_view clipName) {
  // An empty or failing path falls back to the name built from bundle and clip.
  if (auto clip = path.empty() ? nullptr : rt::Resources::Load<rt::AudioClip>(path)) return clip;
  return rt::Resources::Load<rt::AudioClip>(fmt::format("{0}/{1}/{2}", "Sound", bundleName, clipName));
}

void SoundManager::AddClipData(const std::string& key, std::shared_ptr<rt::AudioClip> clip) {
  if (!CheckSingleTon()) return;
  std::shared_ptr<rt::AudioClip>& cached = Instance->clipDataList[key];
  // The first clip under a key stays. The key needs the form that KeyOf builds, or ClipOf will not
  // find the clip.
  if (!cached) cached = std::move(clip);
}

// Returns a reference to one shared buffer: prefix SE_ and file name hit give SE_hit. The next
// call overwrites it, so use or copy the key before KeyOf or ClipOf runs again.
const std::string& SoundManager::KeyOf(std::string_view prefix, const Record& record) {
  return keyBuffer.assign(prefix).append(record.fileName);
}

std::shared_ptr<rt::AudioClip> SoundManager::ClipOf(std::string_view prefix, const Record& record) {
  std::shared_ptr<rt::AudioClip>& cached = clipDataList[KeyOf(prefix, record)];
  // A failed load leaves the entry null, so the next request tries again.
  if (!cached) cached = GetClip(record.ResourceLoadPath, record.AssetBundleName, record.AssetBundlePath);
  return cached;
}

void SoundManager::Preload(std::string_view prefix, const Record* record) {
  if (record) Instance->ClipOf(prefix, *record);
}

void SoundManager::InitLoadFileAll() {
  for (const int index : PRELOADED_MUSIC) LoadOnlySoundBGM(index);
}

void SoundManager::LoadOnlySoundSE(int index) { Preload(SE_PREFIX, Find(&SoundManager::SEsoundList, index)); }
void SoundManager::LoadOnlySoundSE(std::string_view name) {
  Preload(SE_PREFIX, Find(&SoundManager::SEsoundList, name));
}
void SoundManager::LoadOnlySoundBGM(int index) {
  Preload(BGM_PREFIX, Find(&SoundManager::BGMsoundList, index));
}
void SoundManager::LoadOnlySoundBGM(std::string_view name) {
  Preload(BGM_PREFIX, Find(&SoundManager::BGMsoundList, name));
}
void SoundManager::LoadOnlySoundJINGLE(int index) {
  Preload(JINGLE_PREFIX, Find(&SoundManager::JinglesoundList, index));
}
void SoundManager::LoadOnlySoundJINGLE(std::string_view name) {
  Preload(JINGLE_PREFIX, Find(&SoundManager::JinglesoundList, name));
}

// Effects

void SoundManager::CallSE(std::string_view name) {
  const Record* record = Find(&SoundManager::SEsoundList, name);
  if (record && !isStopSE) CallSE(*record);
}

void SoundManager::CallSE(int index) {
  const Record* record = Find(&SoundManager::SEsoundList, index);
  if (record && !isStopSE) CallSE(*record);
}

void SoundManager::CallSE(const Record& record) {
  if (!CheckSingleTon() || SaveUser::SoundOnOff() == 0 || !OptionSetting::Instance()) return;
  SoundManager& manager = *Instance;

  const double now = rt::Time::unscaledNow();
  // An effect asked for twice at the same clock reading plays once: with now at 12.5, the first
  // call stores 12.5 and the second finds 12.5 >= 12.5 and returns. Other effects have keys of
  // their own.
  const auto [lastPlayed, isFirst] = waitCallSE.try_emplace(manager.KeyOf(SE_PREFIX, record), now);
  if (!isFirst && lastPlayed->second >= now) return;
  lastPlayed->second = now;

  // Sources are used in turn, so effects can overlap; once the turn comes round, the source used
  // longest ago is taken over.
  rt::AudioSource& source = *manager.seSource[static_cast<std::size_t>(manager.playSESource)];
  manager.playSESource = (manager.playSESource + 1) % maxSESource;
  source.volume = seValue();
  source.clip = manager.ClipOf(SE_PREFIX, record);
  source.Play();
}

void SoundManager::CallBossSE(std::string_view name) {
  const Record* record = Find(&SoundManager::SEsoundList, name);
  if (!record || !OptionSetting::Instance()) return;

  rt::Ref<rt::AudioSource>& source = Instance->bossSESource[Instance->KeyOf(SE_PREFIX, *record)];
  // A boss effect begun while sound is off still loops, at volume 0, so that UpdateVolume can make
  // it heard when sound comes back.
  if (!source) source = Instance->AddSource(IsSoundOn() ? seValue() : 0, true, Instance->mixSeGroup);
  source->clip = Instance->ClipOf(SE_PREFIX, *record);
  source->Play();
}

void SoundManager::StopBossSE(std::string_view name) {
  const Record* record = Find(&SoundManager::SEsoundList, name);
  if (!Instance || (!record && name != ALL_BOSS_SOUNDS)) return;

  // Without a record the name was ALL_BOSS_SOUNDS and all entries go; otherwise only the one with
  // the matching key does.
  std::erase_if(Instance->bossSESource, [&](const auto& entry) {
    const auto& [key, source] = entry;
    if (record && key != Instance->KeyOf(SE_PREFIX, *record)) return false;
    if (source) {
      source->Stop();
      source->RemoveComponent();
    }
    return true;
  });
}

// Jingles

void SoundManager::CallJingle(int index) {
  if (const Record* record = Find(&SoundManager::JinglesoundList, index)) CallJingle(*record);
}

void SoundManager::CallJingle(std::string_view name) {
  if (const Record* record = Find(&SoundManager::JinglesoundList, name)) CallJingle(*record);
}

void SoundManager::CallJingle(const Record& record) {
  if (CheckSingleTon())
    Instance->jingleSource->PlayOver(Instance->ClipOf(JINGLE_PREFIX, record), jingleValue);
}

// Music

void SoundManager::CallBGM(int index, bool isFadeChange) {
  if (const Record* record = Find(&SoundManager::BGMsoundList, index)) CallBGM(*record, isFadeChange);
}

void SoundManager::CallBGM(std::string_view name, bool isFadeChange) {
  if (const Record* record = Find(&SoundManager::BGMsoundList, name)) CallBGM(*record, isFadeChange);
}

void SoundManager::CallBGM(const Record& record, bool isFadeChange) {
  if (!CheckSingleTon()) return;
  SoundManager& manager = *Instance;
  std::shared_ptr<rt::AudioClip> clip = manager.ClipOf(BGM_PREFIX, record);
  if (isFadeChange) return manager.FadeTo(std::move(clip), record.isLoop);

  // The fade has to end first: one still on its way down would later stop this music and start its
  // own.
  manager.CancelFade();
  manager.bgmSource2->Stop();
  manager.bgmSource1->clip = std::move(clip);
  manager.bgmSource1->loop = record.isLoop;
  manager.bgmSource1->Play();
}

void SoundManager::StopBGM() {
  if (!CheckSingleTon()) return;
  Instance->CancelFade();
  for (const rt::Ref<rt::AudioSource> source : {Instance->bgmSource1, Instance->bgmSource2}) {
    source->Stop();
    source->clip = nullptr;
  }
}

void SoundManager::FadeTo(std::shared_ptr<rt::AudioClip> clip, bool loop) {
  const rt::Ref<rt::AudioSource> current = bgmSource1->isPlaying() ? bgmSource1 : bgmSource2;
  // The wanted music is already playing, so a fade away from it is undone.
  if (current->isPlaying() && current->clip == clip) return CancelFade();

  // A fade that has yet to start its music goes on from where it is, towards the new music.
  const bool isTakeOver = musicFade.isRunning() && nextMusic;
  if (!isTakeOver) {
    CancelFade();
    // Takes the source that is not current. When neither plays, current is bgmSource2, so
    // bgmSource1 is taken.
    nextMusic = current == bgmSource1 ? bgmSource2 : bgmSource1;
  }
  nextMusic->clip = std::move(clip);
  nextMusic->loop = loop;
  if (!isTakeOver) musicFade = Start(FadeChangeBGM());
}

rt::Routine SoundManager::FadeChangeBGM() {
  // Read before the ramp lowers it. FadeTo cancels an earlier fade first, so that a half-lowered
  // level is not taken for the normal one.
  normalLevel = mixBgmGroup && mixBgmGroup->mixer ? mixBgmGroup->mixer->Level(MUSIC_LEVEL).value_or(0) : 0;
  const bool canFade = Require(fadespeed > 0, "fadespeed", "not positive");
  // Unscaled time lets the fade run while game time stands still. With fadespeed 0.5 and a delta
  // of 0.5, progress grows by 0.25 a frame; a speed that is not positive skips the ramp.
  for (float progress = 0; canFade && progress <= 1;) {
    progress += rt::Clamp01(rt::Time::unscaledDelta() * fadespeed);
    SetMusicLevel(rt::Lerp(normalLevel, rt::AudioMixer::SILENCE, progress));
    co_await rt::NextFrame();
  }

  SetMusicLevel(rt::AudioMixer::SILENCE);
  bgmSource1->Stop();
  bgmSource2->Stop();
  co_await rt::EndOfFrame();
  // Emptying nextMusic marks the point after which FadeTo can no longer swap the clip and has to
  // begin a new fade.
  std::exchange(nextMusic, nullptr)->Play();
  co_await rt::EndOfFrame();
  SetMusicLevel(normalLevel);
  co_await rt::NextFrame();
}

// Puts the level back after stopping the routine, since it would otherwise stay part-way down.
// Does nothing without a running fade, as normalLevel is read when a fade begins.
void SoundManager::CancelFade() {
  if (!musicFade.isRunning()) return;
  musicFade.Stop();
  nextMusic = nullptr;
  SetMusicLevel(normalLevel);
}

void SoundManager::SetMusicLevel(float decibels) const {
  // Without a mixer a fade merely delays the change of music.
  if (mixBgmGroup && mixBgmGroup->mixer) mixBgmGroup->mixer->SetLevel(MUSIC_LEVEL, decibels);
}
