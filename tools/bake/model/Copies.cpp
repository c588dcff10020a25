/*
 * Works out where the copies of a shape go and sets copies down on ground that was built before
 * them. Placements runs the patterns a shape asks for and multiplies their matrices together, so
 * that one pattern repeats the result of another. Plant works on a finished copy: it looks for the
 * highest face over or under the copy's middle and moves the copy up by that height. Scatter draws
 * from the reader's dice, so the order of draws decides the result.
 */
#include "bake/model/Copies.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace bake {

namespace {

constexpr int MAX_COPIES = 20000;
constexpr int SCATTER_TRIES = 200;

using Places = std::vector<Mat4>;

Mat4 Translation(Vec3 offset) { return glm::translate(Mat4(1), offset); }

Places Repeat(const Node& node, Reader& read) {
  node.AllowKeys("count step turn grow");
  const int count = read.Count(node.Require("count"), 1, 1, MAX_COPIES);
  const Vec3 step = read.Triple(node["step"]), turn = read.Triple(node["turn"]);
  // The matrix is relative to the copy before, so turns and growth add up and also affect later
  // steps. With a step of 2 along x and a grow of 0.5, the copies stand at 0, 2, 3 and 3.5.
  const Mat4 next = glm::scale(Translation(step) * Rotation(turn), Vec3(read.Positive(node["grow"])));
  Places places = {Mat4(1)};
  for (int i = 1; i < count; ++i) places.push_back(places.back() * next);
  return places;
}

Places Grid(const Node& node, Reader& read) {
  node.AllowKeys("count step");
  glm::ivec3 count;
  for (int axis : {X, Y, Z}) count[axis] = read.Count(node.Require("count").Items(3, 3)[axis], 1, 1, 128);
  const Vec3 step = read.Triple(node.Require("step"));
  Places places;
  for (int i = 0; i < count.x * count.y * count.z; ++i) {
    // x runs fastest, then y, then z. Taking off half of count - 1 centres the grid: 3 cells with
    // a step of 2 land at -2, 0 and 2.
    const Vec3 cell(i % count.x, i / count.x % count.y, i / count.x / count.y);
    places.push_back(Translation((cell - Vec3(count - 1) / 2.f) * step));
  }
  return places;
}

Places Scatter(const Node& node, Reader& read) {
  node.AllowKeys("count area spacing clear");
  const int count = read.Count(node.Require("count"), 1, 1, MAX_COPIES);
  const Vec3 half = read.Triple(node.Require("area")) / 2.f;
  const float spacing = read.Number(node["spacing"]), clear = read.Number(node["clear"]);
  Places places;
  // Counts the misses since the last copy that found a place, so a crowded area ends in an error
  // and not in an endless loop.
  for (int tries = 0; std::ssize(places) < count; ++tries) {
    if (tries == SCATTER_TRIES)
      node.Fail("there is room for only " + std::to_string(places.size()) + " copies");
    // The braces fix the order of the three draws as x, y, z; as plain function arguments they
    // could be drawn in another order by another compiler.
    const Vec3 point =
        half * Vec3{read.dice.Between(-1, 1), read.dice.Between(-1, 1), read.dice.Between(-1, 1)};
    const auto isNear = [&](const Mat4& other) { return glm::distance(Vec3(other[3]), point) < spacing; };
    if (std::abs(point.x) < clear || std::any_of(places.begin(), places.end(), isNear)) continue;
    places.push_back(Translation(point));
    tries = 0;
  }
  return places;
}

Places Radial(const Node& node, Reader& read) {
  static const Node NO_OPTIONS;
  const Node& options = node.IsMap() ? node : NO_OPTIONS;
  options.AllowKeys("count axis arc");
  const int count = read.Count(node.IsMap() ? node.Require("count") : node, 1, 2);
  const float arc = read.Number(options["arc"]);
  // An arc has a copy at both ends, so 3 copies over 90 degrees stand at -45, 0 and 45. A full
  // circle divides by the count itself, or the last copy would land on the first.
  const float first = -arc / 2, step = options["arc"] ? arc / (count - 1) : 360.f / count;
  Places places;
  for (int i = 0; i < count; ++i)
    places.push_back(Rotation(Lift(Vec2(0), first + step * i, ReadAxis(options, Y))));
  return places;
}

/// The height at which an upward face lies over or under a place, if it does.
std::optional<float> HeightAt(const Face& face, Vec3 place) {
  // Leaves out walls and undersides, and keeps the division by normal.y below away from zero.
  if (face.normal.y < EPSILON) return {};
  Vec3 from = face.corners.back().position;
  for (const Corner& corner : face.corners) {
    // Seen from above, the place must lie on the inner side of every edge, which suffices because
    // faces are convex. A place right on an edge counts as inside.
    if (glm::cross(corner.position - from, place - from).y < 0) return {};
    from = corner.position;
  }
  // Solves the face's plane for y at the place's x and z. For a level face at height 2 and a place
  // at height 5 this is 5 - 3 = 2.
  return place.y + glm::dot(from - place, face.normal) / face.normal.y;
}

}  // namespace

Mat4 Rotation(Vec3 degrees) {
  Mat4 matrix(1);
  // glm::rotate multiplies on the right, so the axis listed last is the first to act on a point.
  for (Axis axis : {Y, X, Z})
    matrix = glm::rotate(matrix, glm::radians(degrees[axis]), Lift(Vec2(0), 1, axis));
  return matrix;
}

std::vector<Mat4> Placements(const Node& shape, Reader& read) {
  static constexpr std::pair<const char*, Places (*)(const Node&, Reader&)> PATTERNS[] = {
      {"repeat", Repeat}, {"grid", Grid}, {"scatter", Scatter}, {"radial", Radial}};
  Places places = {Mat4(1)};
  for (const auto& [key, pattern] : PATTERNS) {
    if (!shape[key]) continue;
    Places combined;
    // Each new pattern goes outside the earlier ones: a repeat of 3 inside a radial of 4 gives 12
    // copies, with the whole row turned as one. The limit is tested within the loop, before the
    // product can grow far beyond it.
    for (const Mat4& outer : pattern(shape[key], read)) {
      for (const Mat4& inner : places) combined.push_back(outer * inner);
      if (combined.size() > MAX_COPIES) shape[key].Fail("too many copies");
    }
    places = std::move(combined);
  }
  return places;
}

bool Plant(Mesh& copy, const Ground& ground, const Node& node, Reader& read) {
  node.AllowKeys("slope below");
  if (ground.soilFaces == 0) node.Fail("there is no earlier shape in this list to stand on");
  const Bounds bounds = copy.bounds();
  std::optional<float> height;
  size_t top = 0;
  for (size_t i = 0; i < ground.mesh.faces.size(); ++i) {
    // No height at all compares as the lowest.
    if (const auto here = HeightAt(ground.mesh.faces[i], (bounds.min + bounds.max) / 2.f); here > height) {
      height = here;
      top = i;
    }
  }
  // The soil's faces come first in the mesh, so a higher index means that another shape is on top.
  // At equal heights the earlier face has won, which favours the soil. Without a 'below' the
  // height is compared with itself and passes.
  if (!height || top >= ground.soilFaces || *height > read.Number(node["below"], *height)) return false;
  if (ground.mesh.faces[top].normal.y < std::cos(glm::radians(read.Number(node["slope"], 90)))) return false;
  copy.Move({0, *height, 0});
  return true;
}

}  // namespace bake
