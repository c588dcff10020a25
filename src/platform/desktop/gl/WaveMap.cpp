#include "platform/desktop/gl/WaveMap.h"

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

/// About a half on level water; `place` is in repeats of the map.
float Slope(const std::vector<Wave>& waves, rt::Vec2 place) {
  float sum = 0;
  for (const Wave& wave : waves) {
    sum += wave.strength * std::sin(2 * rt::PI * (glm::dot(wave.crests, place) + wave.phase));
  }
  return 0.5F + CONTRAST * sum;
}

}  // namespace

Texture MakeWaveMap() {
  const std::vector<Wave> waves = RaiseWaves();
  std::vector<rt::ColorBytes> pixels;
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      const float slope = Slope(waves, rt::Vec2(x, y) / static_cast<float>(SIZE));
      pixels.push_back(rt::ToBytes({slope, slope, slope, 1}));
    }
  }
  Texture map;
  glBindTexture(GL_TEXTURE_2D, map);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SIZE, SIZE, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  return map;
}

}  // namespace platform::gl
