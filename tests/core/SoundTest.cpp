#include "core/save/OptionSetting.h"
#include "core/save/SaveUser.h"
#include "core/sound/SoundManager.h"
#include "runtime/assets/Content.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/Sound.h"
#include "support/SceneTest.h"

namespace {

/// A tenth of a second of 8-bit mono at 8000 Hz.
std::string ShortWav() {
  constexpr char HEADER[] =
      "RIFF\x44\3\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"
      "data\x20\3\0\0";
  return std::string(HEADER, sizeof HEADER - 1) + std::string(800, '\x80');
}

class SoundManagerTest : public SceneTest {
 protected:
  SoundManagerTest() {
    for (const char* clip : {"a", "b", "c"}) rt::Content::Add(fmt::format("Test/{}.wav", clip), ShortWav());
    Build(R"(
      Options: {OptionSetting: {}}
      Record: {SaveUser: {}}
      Sound:
        SoundManager:
          mixBgmGroup: Settings/Audio/Music
          SEsoundList: &list
            List:
              - {fileName: a, ResourceLoadPath: Test/a}
              - {fileName: b, ResourceLoadPath: Test/b}
              - {fileName: c, ResourceLoadPath: Test/c}
          BGMsoundList: *list)");
    Step();
  }

  const platform::HeadlessAudio::Voice& latest = platform.audio.latest;
};

TEST_F(SoundManagerTest, AnEffectPlaysOnceAFrameAndNotWhileStopped) {
  SoundManager::CallSE("a");
  SoundManager::CallSE(0);
  SoundManager::CallSE("unknown");
  SoundManager::CallSE(3);
  Step();
  SoundManager::CallSE("a");
  SoundManager::isStopSE = true;
  SoundManager::CallSE("b");
  Step();
  EXPECT_EQ(platform.audio.playCount, 2);
  EXPECT_FLOAT_EQ(latest.gain, 0.15F);
}

TEST_F(SoundManagerTest, AChangeDuringAFadeEndsAtTheNormalLevel) {
  // Every moment of the fade, the frames between the two pieces included.
  for (int frames = 0; frames < 50; ++frames) {
    for (const auto& [name, isFaded] : {std::pair{"a", true}, {"b", true}, {"c", true}, {"c", false}}) {
      SoundManager::CallBGM("a");
      SoundManager::CallBGM("b", true);
      Step(frames);
      SoundManager::CallBGM(name, isFaded);
      Step(50);
      ASSERT_THAT(latest.sound->name, testing::EndsWith(name)) << frames;
      ASSERT_FALSE(latest.stopped) << frames;
      ASSERT_FLOAT_EQ(latest.gain, 0.5F) << frames;
    }
  }
}

TEST_F(SoundManagerTest, ABossSoundFollowsTheVolumeAndTheSwitch) {
  SoundManager::CallBossSE("a");
  OptionSetting::Instance()->seVolume = 20;
  Step();
  EXPECT_FLOAT_EQ(latest.gain, 0.3F);
  SaveUser::SoundOnOff(0);
  Step(30);
  EXPECT_EQ(latest.gain, 0);
  EXPECT_FALSE(latest.stopped);
  SoundManager::StopBossSE("ALL DELETE SE");
  EXPECT_TRUE(latest.stopped);
}

}  // namespace
