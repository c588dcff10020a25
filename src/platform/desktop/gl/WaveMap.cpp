#include "platform/desktop/gl/WaveMap.h"

#include <array>
#include <cmath>
#include <vector>

#include "runtime/math/Generator.h"
#include "runtime/render/DrawList.h"

namespace platform::gl {
namespace {

constexpr int SIZE = 256;
constexpr int WAVE_COUNT = 40;
constexpr float CONTRAST = 0.046F;

struct Wave {
  rt::Vec2 crests;  ///< Across the map, each way; whole numbers, so that it tiles.
  float phase;
  float strength;
};

/// Short and long waves that all run roughly with one wind.
std::vector<Wave> RaiseWaves() {
  rt::Generator random;
  std::vector<Wave> waves;
  for (int i = 0; i < WAVE_COUNT; ++i) {
    const float crests = random.Float(6, 30);
    const float heading = random.Float(-0.5F, 0.5F);
    waves.push_back({glm::round(crests * rt::Vec2(std::sin(heading), std::cos(heading))), random.Float(),
                     std::sqrt(14 / crests)});
  }
  return waves;
}

/// A wave repeats after SIZE steps of its crest count, so one row of its values serves the whole map.
void AddWave(const Wave& wave, std::vector<float>& slopes) {
  std::array<float, SIZE> cycle{};
  for (int step = 0; step < SIZE; ++step) {
    cycle[step] =
        CONTRAST * wave.strength * std::sin(2 * rt::PI * (static_cast<float>(step) / SIZE + wave.phase));
  }
  const glm::uvec2 crests = glm::ivec2(wave.crests);
  for (unsigned y = 0; y < SIZE; ++y) {
    for (unsigned x = 0; x < SIZE; ++x) slopes[y * SIZE + x] += cycle[(crests.x * x + crests.y * y) % SIZE];
  }
}

}  // namespace

Texture MakeWaveMap() {
  constexpr float LEVEL = 0.5F;
  std::vector<float> slopes(SIZE * SIZE, LEVEL);
  for (const Wave& wave : RaiseWaves()) AddWave(wave, slopes);

  std::vector<rt::ColorBytes> pixels;
  for (const float slope : slopes) pixels.push_back(rt::ToBytes({slope, slope, slope, 1}));
  Texture map;
  glBindTexture(GL_TEXTURE_2D, map);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SIZE, SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  return map;
}

}  // namespace platform::gl
