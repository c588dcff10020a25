/*
 * Drives SoundManager and the components that call it, then judges the result by what the headless
 * audio platform last received. The fixture gives effects, music and jingles the same list of
 * three clips, so a, b and c are rows 0, 1 and 2 everywhere. A test makes its calls, usually steps
 * some frames so that fades and volumes take effect, and reads gain, clip name and play count. The
 * content checks are judged by the errors they leave instead.
 */
#include "core/data/Scriptableobject_SOUNDLIST.h"
#include "core/save/OptionSetting.h"
#include "core/save/SaveUser.h"
#include "core/sound/AnimationSound.h"
#include "core/sound/SoundChecks.h"
#include "core/sound/SoundManager.h"
#include "runtime/assets/Content.h"
#include "runtime/assets/Resources.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/Sound.h"
#include "support/SceneTest.h"
#include "support/SoundFiles.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;

class SoundManagerTest : public SceneTest {
 protected:
  SoundManagerTest() {
    for (const char* clip : {"a", "b", "c"})
      rt::Content::Add(fmt::format("Test/{}.wav", clip), LevelWav(0.5F, 0.1));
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
          BGMsoundList: *list
          JinglesoundList: *list)");
    Step();
  }

  const platform::HeadlessAudio::Voice& latest = platform.audio.latest;
};

// Index 0 and the name a mean the same row, so the second call in that frame adds no play. The
// unknown name and index 3, one past the end, add none either. The next frame plays a again, and b
// comes after the stop flag, which makes two.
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

// The scene is kept through all 200 rounds, so a source left at a wrong level would also show
// later. The four follow-ups are the piece fading out, the one fading in, and a third piece with
// and without a fade.
TEST_F(SoundManagerTest, AChangeDuringAFadeEndsAtTheNormalLevel) {
  // Every moment of the fade, the frames between the two pieces included.
  for (int frames = 0; frames < 50; ++frames) {
    for (const auto& [name, isFaded] : {std::pair{"a", true}, {"b", true}, {"c", true}, {"c", false}}) {
      SoundManager::CallBGM("a");
      SoundManager::CallBGM("b", true);
      Step(frames);
      SoundManager::CallBGM(name, isFaded);
      Step(50);
      ASSERT_THAT(latest.sound->name, EndsWith(name)) << frames;
      ASSERT_FALSE(latest.stopped) << frames;
      ASSERT_FLOAT_EQ(latest.gain, 0.5F) << frames;
    }
  }
}

TEST_F(SoundManagerTest, AFadedChangeToMusicThatHasStoppedPlaysItAgain) {
  SoundManager::CallBGM("a");
  SoundManager::CallBGM("b", true);
  Step(60);
  ASSERT_TRUE(SoundManager::Instance->bgmSource2->isPlaying());
  // As a piece that does not loop would, at its end.
  SoundManager::Instance->bgmSource2->Stop();
  SoundManager::CallBGM("b", true);
  Step(60);
  EXPECT_THAT(latest.sound->name, EndsWith("b"));
  EXPECT_FALSE(latest.stopped);
  EXPECT_FLOAT_EQ(latest.gain, 0.5F);
}

TEST_F(SoundManagerTest, ABossSoundFollowsTheVolumeAndTheSwitch) {
  SoundManager::CallBossSE("a");
  OptionSetting::Instance()->seVolume = 20;
  Step();
  EXPECT_FLOAT_EQ(latest.gain, 0.3F);
  // Switching the sound off brings the gain to zero but leaves the voice running. The explicit
  // stop below ends it without a further frame.
  SaveUser::SoundOnOff(0);
  Step(30);
  EXPECT_EQ(latest.gain, 0);
  EXPECT_FALSE(latest.stopped);
  SoundManager::StopBossSE("ALL DELETE SE");
  EXPECT_TRUE(latest.stopped);
}

TEST_F(SoundManagerTest, AJingleIsNotTurnedDownWithTheEffects) {
  SoundManager::CallJingle("b");
  Step();
  EXPECT_THAT(latest.sound->name, EndsWith("b"));
  EXPECT_FLOAT_EQ(latest.gain, 1);
}

// With a waitTime of 0.5, row b is due after 30 frames: one play by frame 10, two by frame 40.
// Hiding and showing the object starts the list over, so the second round counts 3 and 4.
TEST_F(SoundManagerTest, ParticlesPlayTheirRowOnceForEachActivation) {
  Build(R"(
    Blast:
      ParticleSystem: {duration: 5}
      ParticleSystemSound: {sys: ., seList: [{playSE: a}, {playSE: b, waitTime: 0.5}]})");
  for (const int playedBefore : {0, 2}) {
    Step(10);
    EXPECT_EQ(platform.audio.playCount, playedBefore + 1);
    Step(30);
    EXPECT_EQ(platform.audio.playCount, playedBefore + 2);
    Find("Blast").active(false);
    Find("Blast").active(true);
  }
}

TEST_F(SoundManagerTest, TheContentCheckFindsWhatWouldBeSilent) {
  AddDocument("Test/List", R"({asset: Scriptableobject_SOUNDLIST, List: [
    {fileName: a, ResourceLoadPath: Test/a}, ~, {fileName: lost, AssetBundleName: se, AssetBundlePath: lost}]})");
  // The null row is passed over without an error. TakeErrors also clears what it returns, so the
  // exact matches further down see just their own errors.
  rt::Resources::Load<Scriptableobject_SOUNDLIST>("Test/List")->Verify();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("lost has no clip")));

  Build(R"(
    Boss:
      active: false
      AnimationSound: {soundList: [{callSE: BOSS_EXPL}, {callSE: boss_dead}]}
      Animator: {controller: {states: {dead: {events: {0: CallSE 1, 1: CallSE 2}}}}})");
  static_cast<rt::Component&>(Find<AnimationSound>()).Verify();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("no sound boss_dead"), HasSubstr("too short")));

  AddDocument("Test/Ok", "Button: {onClick: [SoundManager.CallSE CURSOR, SoundManager.CallSE CURSER]}");
  SoundChecks::VerifyBoundEffects();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(EndsWith("no sound CURSER")));
}

}  // namespace
