/*
 * Builds terrain, rocks and clouds from seeded noise. Terrain samples a Land at the points of a
 * grid, adds two triangles per cell and then paints them by height and steepness. Rocks and clouds
 * are both made of lumps, which are subdivided, roughened and stretched balls. Forked dice give
 * the same numbers for the same purpose, so a point can be computed again for each neighbouring
 * cell and come out identical.
 */
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <numbers>

#include "bake/model/Shapes.h"
#include "bake/model/Surface.h"

namespace bake::shapes {

namespace {

constexpr int OCTAVES = 3;
constexpr float CELL_WANDER = 0.28f;  // How far a terrain's points leave the grid, in cells.

/// Smooth noise in 0..1 over the unit square, with `waves` bumps across; it repeats at the edges.
float Noise(Vec2 point, glm::ivec2 waves, const Dice& dice) {
  const Vec2 scaled = point * Vec2(waves);
  const glm::ivec2 cell = glm::floor(scaled);
  const Vec2 t = glm::smoothstep(0.f, 1.f, scaled - Vec2(cell));
  const auto at = [&](int x, int y) {
    // The remainder makes the last cell blend towards the values of the first, so the noise
    // repeats. Coordinates must not be negative for this, which Land::Point provides for.
    return dice.Fork((cell.x + x) % waves.x).Fork((cell.y + y) % waves.y).Between(0, 1);
  };
  return glm::mix(glm::mix(at(0, 0), at(1, 0), t.x), glm::mix(at(0, 1), at(1, 1), t.x), t.y);
}

/// The points of a terrain. Opposite edges match, so that copies tile.
struct Land {
  Vec2 size;
  glm::ivec2 cells;
  glm::ivec2 waves;
  float height;
  float floor;
  Vec2 valley;  ///< Distances from x = 0 at which the ground starts to rise and is at full height.
  bool isRidged;
  Dice dice;

  Vec3 Point(int column, int row) const {
    // The last column gets the dice and noise of column 0, while its place below uses the true
    // column, so opposite edges have equal heights.
    const glm::ivec2 wrapped(column % cells.x, row % cells.y);
    Dice own = dice.Fork(-1).Fork(wrapped.x).Fork(wrapped.y);
    // Points on an edge do not wander across it, so the border stays straight and copies fit
    // together.
    const Vec2 wander =
        Vec2{own.Between(-1, 1), own.Between(-1, 1)} * Vec2(wrapped.x != 0, wrapped.y != 0) * CELL_WANDER;
    const Vec2 place = ((Vec2(column, row) + wander) / Vec2(cells) - 0.5f) * size;

    float sum = 0, weights = 0;
    for (int octave = 0; octave < OCTAVES; ++octave) {
      // Each octave doubles the bumps and halves the weight: 1, 0.5 and 0.25. Dividing by their
      // sum, 1.75, brings the result back to 0..1.
      const float noise = Noise((Vec2(wrapped) + wander) / Vec2(cells), waves << octave, dice.Fork(octave));
      const float weight = 1.f / (1 << octave);
      // Ridges fold the noise about its middle: 0.5 becomes 1, a crest, while 0 and 1 both become
      // 0.
      sum += weight * (isRidged ? 1 - std::abs(2 * noise - 1) : noise);
      weights += weight;
    }
    // With equal limits there is no valley, and the ground has its full height everywhere. The
    // distance ignores the sign of x, so both sides rise alike.
    const float rise = valley.y > valley.x ? glm::smoothstep(valley.x, valley.y, std::abs(place.x)) : 1;
    return {place.x, std::max(floor, height * rise * sum / weights), place.y};
  }
};

void PaintLand(Mesh& mesh, const Node& shape, Reader& read) {
  const auto readLimit = [&](const Node& node) {
    const Row row = read.ReadRow(node, 1, 1);
    if (!row.color) node.Fail("expected [number, colour]");
    return row;
  };
  for (const Node& item : shape["levels"].Items()) {
    const Row level = readLimit(item);
    // Every level paints all faces at or above it, so later ones cover earlier ones and the list
    // should rise. With levels at 0 and 5, a face averaging 7 ends in the second colour and one
    // averaging 3 keeps the first.
    for (Face& face : mesh.faces) {
      float sum = 0;
      for (const Corner& corner : face.corners) sum += corner.position.y;
      if (sum / face.corners.size() >= level.numbers[0]) face.Paint(*level.color);
    }
  }
  if (!shape["cliff"]) return;
  const Row cliff = readLimit(shape["cliff"]);
  for (Face& face : mesh.faces) {
    // Runs last and so covers the levels. For a limit of 60 degrees the cosine is 0.5, and faces
    // steeper than that are painted.
    if (face.normal.y < std::cos(glm::radians(cliff.numbers[0]))) face.Paint(*cliff.color);
  }
}

void AddBallTriangle(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, int detail) {
  if (detail == 0) return mesh.AddFace({a, b, c});
  // Normalizing pushes the midpoints out onto the unit ball. The four parts keep the winding of
  // the whole.
  const Vec3 ab = glm::normalize(a + b), bc = glm::normalize(b + c), ca = glm::normalize(c + a);
  for (const Ring& t : {Ring{a, ab, ca}, Ring{b, bc, ab}, Ring{c, ca, bc}, Ring{ab, bc, ca}}) {
    AddBallTriangle(mesh, t[0], t[1], t[2], detail - 1);
  }
}

/// A roughened icosahedron whose faces are quartered `detail` times.
Mesh Lump(Vec3 radii, int detail, float roughness, const Dice& dice) {
  const auto belt = [](int i) {
    const float angle = (i % 10) * std::numbers::pi_v<float> / 5;
    // The belt zigzags: even points lie above the middle and odd ones below, 36 degrees apart.
    return glm::normalize(Vec3(std::cos(angle), i % 2 ? -0.5f : 0.5f, std::sin(angle)));
  };
  Mesh mesh;
  for (int i = 0; i < 10; ++i) {
    // Every step adds one triangle of the belt and one that reaches to a pole, 20 in all. Swapping
    // the ends on odd steps keeps the winding consistent, which FaceOutwards depends on.
    const Vec3 from = belt(i % 2 ? i + 2 : i), to = belt(i % 2 ? i : i + 2);
    AddBallTriangle(mesh, from, to, belt(i + 1), detail);
    AddBallTriangle(mesh, to, from, Vec3(0, i % 2 ? -1 : 1, 0), detail);
  }
  mesh.FaceOutwards();
  Jitter(mesh, Vec3(roughness / (1 + detail)), dice);
  // Stretched after the roughening, so that the bumps grow with the radii.
  mesh.Transform(glm::scale(Mat4(1), radii));
  return mesh;
}

}  // namespace

Mesh Terrain(const Node& value, const Node& shape, Reader& read) {
  Land land;
  land.dice = read.dice;
  land.size = Vec2{read.Positive(value.Items(2, 2)[0]), read.Positive(value.Items()[1])};
  const float cell = read.Positive(shape["cell"], land.size.x / 16);
  // Rounds to whole cells and waves, as tiling requires, so the step is approximate. A size of 100
  // by 50 with a step of 10 gives 10 by 5.
  const auto countOf = [&](float step) { return glm::clamp(glm::round(land.size / step), 1.f, 512.f); };
  land.cells = countOf(cell);
  land.waves = countOf(read.Positive(shape["hills"], cell * 5));
  land.height = read.Positive(shape.Require("height"));
  land.floor = read.Number(shape["floor"]);
  land.valley = read.Pair(shape["valley"]);
  land.isRidged = shape["ridged"].Flag();

  Mesh mesh;
  for (int row = 0; row < land.cells.y; ++row) {
    for (int column = 0; column < land.cells.x; ++column) {
      Ring quad = {land.Point(column, row), land.Point(column, row + 1), land.Point(column + 1, row + 1),
                   land.Point(column + 1, row)};
      // Splitting along the shorter diagonal avoids slivers.
      if (glm::length((quad[0] - quad[2]) * Vec3(1, 0, 1)) >
          glm::length((quad[1] - quad[3]) * Vec3(1, 0, 1))) {
        // Moves the cut from corners 0 and 2 to corners 1 and 3 without changing the winding,
        // which faces up.
        std::rotate(quad.begin(), quad.begin() + 1, quad.end());
      }
      mesh.AddFace({quad[0], quad[1], quad[2]});
      mesh.AddFace({quad[0], quad[2], quad[3]});
    }
  }
  PaintLand(mesh, shape, read);
  return mesh;
}

Mesh Rock(const Node& value, const Node& shape, Reader& read) {
  const Vec3 radii = read.Triple(value);
  const int detail = read.Count(shape["detail"], 0, 0, 3);
  return Lump(radii, detail, read.Number(shape["rough"], 0.25f), read.dice);
}

Mesh Cloud(const Node& value, const Node& shape, Reader& read) {
  constexpr float GOLDEN_ANGLE = 2.39996f;
  const Vec3 radii = read.Triple(value);
  const int puffs = read.Count(shape["puffs"], 6, 1), detail = read.Count(shape["detail"], 0, 0, 3);
  const float firstAngle = read.dice.Between(0, 2 * std::numbers::pi_v<float>);
  Mesh mesh;
  // Puffs spiral outwards and shrink, with their undersides level.
  for (int i = 0; i < puffs; ++i) {
    // The square root spreads the puffs evenly over the area: four of them lie at 0, 0.5, 0.71 and
    // 0.87 of the way out.
    const float out = std::sqrt(static_cast<float>(i) / puffs), angle = firstAngle + i * GOLDEN_ANGLE;
    const float size = glm::mix(1.f, 0.55f, out) * read.dice.Between(0.85f, 1.1f);
    Mesh puff = Lump(radii * Vec3(0.6f, 1, 0.6f) * size, detail, 0.12f, read.dice.Fork(i));
    // Smaller puffs are lowered to bring their undersides down: one of size 0.6 sinks by 0.4 * 0.7
    // = 0.28 of the vertical radius.
    puff.Move(radii * Vec3(0.72f * out * std::cos(angle), (size - 1) * 0.7f, 0.72f * out * std::sin(angle)));
    mesh.Append(std::move(puff));
  }
  return mesh;
}

}  // namespace bake::shapes
