#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/data/Scriptableobject_SOUNDLIST.h"
#include "core/framework/Singleton.h"

namespace rt {
class AudioClip;
class AudioGroup;
class AudioSource;
}  // namespace rt

/// Plays all of the game's sound. A name or index that the lists lack plays nothing and reports nothing.
class SoundManager : public Orlenta::Singleton<SoundManager> {
 public:
  using Record = Scriptableobject_Base::SE;

  static constexpr int maxSESource = 50;
  /// For StopBossSE.
  static constexpr std::string_view ALL_BOSS_SOUNDS = "ALL DELETE SE";

  static void Describe(rt::Type<SoundManager>& type);

  float fadespeed = 1.5F;  ///< The share of a music fade per unscaled second.
  std::shared_ptr<Scriptableobject_SOUNDLIST> SEsoundList;
  std::shared_ptr<Scriptableobject_SOUNDLIST> BGMsoundList;
  std::shared_ptr<Scriptableobject_SOUNDLIST> JinglesoundList;
  std::shared_ptr<rt::AudioGroup> mixBgmGroup;
  std::shared_ptr<rt::AudioGroup> mixSeGroup;
  std::shared_ptr<rt::AudioGroup> minJingleGroup;
  // Each of these three is made if it is left out.
  rt::Ref<rt::AudioSource> bgmSource1;
  rt::Ref<rt::AudioSource> bgmSource2;
  rt::Ref<rt::AudioSource> jingleSource;

  /// While set, effects that are asked for by name or index are dropped.
  static inline bool& isStopSE = rt::Static<bool>(false);
  static inline float& speed = rt::Static<float>(0.0F);
  static inline float& jingleValue = rt::Static<float>(0.0F);

  /// The volumes that follow from the options; 0 without options.
  static float seValue();
  static float bgmValue();
  static void UpdateVolume();

  /// One effect plays at most once a frame.
  static void CallSE(std::string_view name);
  static void CallSE(int index);
  static void CallSE(const Record& record);

  /// With `isFadeChange` the old music fades out first, and music that is already on plays on.
  static void CallBGM(int index, bool isFadeChange = false);
  static void CallBGM(std::string_view name, bool isFadeChange = false);
  static void CallBGM(const Record& record, bool isFadeChange = false);
  static void StopBGM();

  /// Loops an effect on a source of its own until it is stopped.
  static void CallBossSE(std::string_view name);
  static void StopBossSE(std::string_view name);

  static void CallJingle(int index);
  static void CallJingle(std::string_view name);
  static void CallJingle(const Record& record);

  // These load a clip ahead of its first use.
  static void LoadOnlySoundSE(int index);
  static void LoadOnlySoundSE(std::string_view name);
  static void LoadOnlySoundBGM(int index);
  static void LoadOnlySoundBGM(std::string_view name);
  static void LoadOnlySoundJINGLE(int index);
  static void LoadOnlySoundJINGLE(std::string_view name);

  /// The clip at `path` or, failing that, the one in the bundle.
  static std::shared_ptr<rt::AudioClip> GetClip(std::string_view path, std::string_view bundleName,
                                                std::string_view clipName);
  /// Caches a clip under a key that holds none yet.
  static void AddClipData(const std::string& key, std::shared_ptr<rt::AudioClip> clip);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { InitLoadFileAll(); }
  void OnFrame() override { UpdateVolume(); }

 private:
  using List = std::shared_ptr<Scriptableobject_SOUNDLIST> SoundManager::*;

  /// Finds or makes a manager if there is none, and answers whether there is one now.
  static bool CheckSingleTon();
  static void InitLoadFileAll();
  static const Record* Find(List list, int index);
  static const Record* Find(List list, std::string_view name);
  static void Preload(std::string_view prefix, const Record* record);

  rt::AudioSource& AddSource(float volume, bool loop, std::shared_ptr<rt::AudioGroup> output) const;
  /// Valid until the next call.
  const std::string& KeyOf(std::string_view prefix, const Record& record);
  std::shared_ptr<rt::AudioClip> ClipOf(std::string_view prefix, const Record& record);

  void FadeTo(std::shared_ptr<rt::AudioClip> clip, bool loop);
  rt::Routine FadeChangeBGM();
  void CancelFade();
  void SetMusicLevel(float decibels) const;

  static inline std::unordered_map<std::string, double>& waitCallSE =
      rt::Static<std::unordered_map<std::string, double>>();

  std::array<rt::Ref<rt::AudioSource>, maxSESource> seSource;
  int playSESource = 0;
  std::map<std::string, rt::Ref<rt::AudioSource>> bossSESource;
  std::unordered_map<std::string, std::shared_ptr<rt::AudioClip>> clipDataList;
  std::string keyBuffer;  ///< Spares each request an allocation.
  bool isInit = false;

  rt::RoutineHandle musicFade;
  rt::Ref<rt::AudioSource> nextMusic;  ///< Holds the clip that the running fade has yet to start.
  float normalLevel = 0;               ///< Decibels before the running fade.
};
