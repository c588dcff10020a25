#include "platform/desktop/gl/WaveMap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "runtime/math/Generator.h"
#include "runtime/render/DrawList.h"

namespace platform::gl {
namespace {

constexpr int SIZE = 256;
constexpr int CELLS = 7;
constexpr float TURN = 2 * rt::PI;

/// A point somewhere in each cell of a grid.
using Troughs = std::array<std::array<rt::Vec2, CELLS>, CELLS>;

Troughs ScatterTroughs() {
  rt::Generator random;
  Troughs troughs;
  for (auto& row : troughs) {
    for (rt::Vec2& trough : row) trough = {random.Float(), random.Float()};
  }
  return troughs;
}

/// The water rises with the distance from the nearest trough; `place` is in repeats of the map.
float Height(const Troughs& troughs, rt::Vec2 place) {
  const rt::Vec2 bend(std::sin(place.y * TURN * 3), std::sin(place.x * TURN * 4));
  const rt::Vec2 point = (place + 0.018F * bend + 1.F) * static_cast<float>(CELLS);
  const glm::ivec2 home(point);
  float nearest = 1;
  for (int y = home.y - 1; y <= home.y + 1; ++y) {
    for (int x = home.x - 1; x <= home.x + 1; ++x) {
      nearest = std::min(nearest, glm::distance(point, rt::Vec2(x, y) + troughs[y % CELLS][x % CELLS]));
    }
  }
  return 0.2F + nearest * (0.25F + 0.55F * nearest);
}

}  // namespace

Texture MakeWaveMap() {
  const Troughs troughs = ScatterTroughs();
  std::vector<rt::ColorBytes> pixels;
  for (int y = 0; y < SIZE; ++y) {
    for (int x = 0; x < SIZE; ++x) {
      const float height = Height(troughs, rt::Vec2(x, y) / static_cast<float>(SIZE));
      pixels.push_back(rt::ToBytes({height, height, height, 1}));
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
