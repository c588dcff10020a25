/*
 * Checks the mixer by listening to its samples, and the audio device through SDL's disk driver,
 * which writes the output to a file. The test sounds hold one constant level, so a mix can be
 * predicted by plain arithmetic and a gap or click shows as a deviation.
 */
#include "platform/desktop/DesktopAudio.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "support/SoundFiles.h"
#include "support/TempFolder.h"

namespace {

using platform::SoundMixer;

constexpr int RATE = SoundMixer::SAMPLE_RATE;

std::shared_ptr<const rt::Sound> Level(float level, double seconds, int sampleRate = RATE) {
  return rt::Sound::Decode("level", LevelWav(level, seconds, sampleRate));
}

/// The left channel of the next seconds.
std::vector<float> Listen(SoundMixer& mixer, double seconds) {
  std::vector<rt::StereoSample> samples(static_cast<std::size_t>(seconds * RATE));
  mixer.Mix(samples);
  std::vector<float> left;
  for (const rt::StereoSample& sample : samples) left.push_back(sample.x);
  return left;
}

TEST(SoundMixerTest, TwoStreamedTracksLoopWithoutAGapAndCrossFade) {
  const auto first = Level(0.5F, 7);
  const auto second = Level(0.25F, 7, 22'050);
  ASSERT_TRUE(first->isStreamed() && second->isStreamed());

  SoundMixer mixer;
  mixer.Play(1, first, 1, true);
  mixer.Play(2, second, 0.5F, true);
  // 0.5 plus 0.25 at gain 0.5 makes 0.625. Fifteen seconds cover two joins of the 7-second tracks,
  // where a gap would lower the minimum.
  const auto [quietest, loudest] = std::ranges::minmax(Listen(mixer, 15));
  EXPECT_NEAR(quietest, 0.625F, 1e-3F);
  EXPECT_NEAR(loudest, 0.625F, 1e-3F);

  mixer.Stop(1);
  mixer.Adjust(2, 1, true);
  const auto fade = Listen(mixer, 0.1);
  EXPECT_GT(fade.front(), 0.6F) << "a jump would click";
  EXPECT_NEAR(fade.back(), 0.25F, 1e-3F);
}

TEST(SoundMixerTest, FiftyVoicesDoNotClipAndTheLevelComesBack) {
  SoundMixer mixer;
  mixer.Play(100, Level(0.5F, 1), 1, true);
  // Added up plainly, these voices and the looping one would reach 50 × 0.9 + 0.5 = 45.5. They end
  // after 0.1 seconds.
  for (int voice = 1; voice <= 50; ++voice) mixer.Play(voice, Level(0.9F, 0.1), 1, false);
  const auto heard = Listen(mixer, 2);
  EXPECT_LT(std::ranges::max(heard), 1);
  EXPECT_NEAR(heard.back(), 0.5F, 0.01F);
}

TEST(DesktopAudioTest, AClipReachesTheDeviceAtItsLengthAndGain) {
  const TempFolder folder;
  const std::string file = folder.path() + "/heard.raw";
  // SDL reads these variables when it opens the device, so they are set before the audio is made.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "1", 1);
  {
    platform::DesktopAudio audio;
    audio.Play(1, Level(0.8F, 0.1, 22'050), 0.5F, false);
    // Waits for one more second of output, well past the 0.1-second clip, and gives up after about
    // 30 seconds.
    const auto enough = std::filesystem::file_size(file) + RATE * sizeof(rt::StereoSample);
    for (int wait = 0; wait < 3000 && std::filesystem::file_size(file) < enough; ++wait) SDL_Delay(10);
  }

  std::ifstream in(file, std::ios::binary);
  int audible = 0;
  for (rt::StereoSample sample; in.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
    audible += std::abs(sample.x - 0.4F) < 1e-3F && sample.x == sample.y;
  }
  EXPECT_NEAR(audible, RATE / 10.0, 2);
}

TEST(DesktopAudioTest, WithoutADeviceNothingPlaysAndNothingPilesUp) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  platform::DesktopAudio audio;
  const auto sound = Level(0.5F, 0.1);
  audio.Play(1, sound, 1, true);
  // Had the audio kept the looping sound, the count would be 2.
  EXPECT_EQ(sound.use_count(), 1);
}

}  // namespace
