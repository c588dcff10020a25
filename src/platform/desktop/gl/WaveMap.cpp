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

/// Each texel of the next smaller level is the mean of four. The map tiles, so its halves do too.
std::vector<float> Halve(const std::vector<float>& slopes, int size) {
  const int half = size / 2;
  std::vector<float> smaller(static_cast<std::size_t>(half * half));
  for (int y = 0; y < half; ++y) {
    for (int x = 0; x < half; ++x) {
      const auto at = [&](int dx, int dy) { return slopes[(2 * y + dy) * size + 2 * x + dx]; };
      smaller[y * half + x] = (at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / 4;
    }
  }
  return smaller;
}

void Upload(int level, int size, const std::vector<float>& slopes) {
  std::vector<rt::ColorBytes> pixels;
  pixels.reserve(slopes.size());
  for (const float slope : slopes) pixels.push_back(rt::ToBytes({slope, slope, slope, 1}));
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

}  // namespace

Texture MakeWaveMap() {
  constexpr float LEVEL = 0.5F;
  std::vector<float> slopes(SIZE * SIZE, LEVEL);
  for (const Wave& wave : RaiseWaves()) AddWave(wave, slopes);

  Texture map;
  glBindTexture(GL_TEXTURE_2D, map);
  // The levels are made here rather than by the driver, which under software drawing first compiles
  // shaders for it and so holds up the first picture.
  for (int level = 0, size = SIZE; size >= 1; ++level, size /= 2) {
    if (level > 0) slopes = Halve(slopes, size * 2);
    Upload(level, size, slopes);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  return map;
}

}  // namespace platform::gl
