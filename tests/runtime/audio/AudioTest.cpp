/*
 * Plays generated sound clips in a stepped scene and checks the gain and the stop of the voice
 * that the test platform saw last. It also packs clips into zip archives built in memory, loads
 * them as resources and counts the errors that damaged files cause.
 */
#include <zip.h>

#include "runtime/assets/Content.h"
#include "runtime/assets/Resources.h"
#include "runtime/audio/AssetBundle.h"
#include "runtime/audio/AudioSource.h"
#include "support/SceneTest.h"
#include "support/SoundFiles.h"

namespace {

/// A zip archive of one uncompressed entry.
std::string Zip(const char* name, const std::string& bytes) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // The archive takes over this source and frees it on closing; the extra reference keeps it
  // readable afterwards, until the free at the end.
  zip_source_keep(memory);
  zip_t* archive = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  zip_file_add(archive, name, zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
  zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
  zip_close(archive);

  std::string file(bytes.size() + 1024, '\0');
  zip_source_open(memory);
  file.resize(zip_source_read(memory, file.data(), file.size()));
  zip_source_close(memory);
  zip_source_free(memory);
  return file;
}

class AudioTest : public SceneTest {
 protected:
  rt::AudioSource& BuildSpeaker() {
    rt::Content::Add("Test/Beep.wav", LevelWav(0.5F, 0.5));
    Build("Speaker: {AudioSource: {clip: Test/Beep, output: Settings/Audio/Music, volume: 0.5}}");
    return Find<rt::AudioSource>();
  }
};

TEST_F(AudioTest, ASourcePlaysForItsClipsLengthInUnscaledTimeOrLoopsUntilHidden) {
  rt::Time::scale(0);
  rt::AudioSource& source = BuildSpeaker();
  // The clip lasts half a second, or 30 frames: it still plays after 28 and is over after 32,
  // although the time scale is 0.
  Step(28);
  EXPECT_TRUE(source.isPlaying());
  Step(4);
  EXPECT_FALSE(source.isPlaying());

  source.loop = true;
  source.Play();
  Step(100);
  EXPECT_TRUE(source.isPlaying());
  source.object().active(false);
  EXPECT_TRUE(platform.audio.latest.stopped);
}

TEST_F(AudioTest, APlayingVoiceFollowsTheVolumeAndTheExposedLevel) {
  rt::AudioSource& source = BuildSpeaker();
  EXPECT_FLOAT_EQ(platform.audio.latest.gain, 0.5F);

  source.volume = 1;
  source.output->mixer->SetLevel("BGMVolume", -20);
  Step();
  // A level of -20 dB is a factor of 0.1, applied to the new volume of 1.
  EXPECT_FLOAT_EQ(platform.audio.latest.gain, 0.1F);

  source.output->mixer->SetLevel("BGMVolume", -80);
  Step();
  // -80 dB counts as silence: exactly 0, not 0.0001.
  EXPECT_EQ(platform.audio.latest.gain, 0);
}

TEST_F(AudioTest, TheClipsOfABundleAreResources) {
  rt::Content::Add(rt::AssetBundle::InstalledFile("test"), Zip("BEEP.wav", LevelWav(0.5F, 0.25)));
  // The names differ in case from those of the bundle and its entry, so the lookup must ignore
  // case.
  const auto clip = rt::Resources::Load<rt::AudioClip>("sound/Test/beep");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->seconds(), 0.25, 1e-3);
  EXPECT_FALSE(rt::Resources::Load<rt::AudioClip>("Sound/test/other"));
}

TEST_F(AudioTest, ADamagedClipOrBundleIsOneError) {
  std::string flipped = Zip("Beep.wav", LevelWav(0.5F, 0.25));
  // The middle of the file lies in the stored sound, so the entry's checksum no longer fits.
  flipped[flipped.size() / 2] ^= 1;
  const std::string cases[][3] = {
      {"Test/Noise.ogg", "OggS but nothing more", "Test/Noise"},
      {"Test/Empty.wav", LevelWav(0.5F, 0), "Test/Empty"},
      {rt::AssetBundle::InstalledFile("junk"), "no archive", "Sound/junk/Beep"},
      {rt::AssetBundle::InstalledFile("flipped"), flipped, "Sound/flipped/Beep"},
  };
  for (const auto& [file, bytes, resource] : cases) {
    rt::Content::Add(file, bytes);
    EXPECT_FALSE(rt::Resources::Load<rt::AudioClip>(resource));
    // A second try must not log the error again.
    EXPECT_FALSE(rt::Resources::Load<rt::AudioClip>(resource));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << resource;
  }
}

}  // namespace
