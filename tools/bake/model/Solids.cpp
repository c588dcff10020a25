/*
 * Builds the solid and flat shapes, nearly all from two ideas: a prism along an axis or rows
 * turned about one. Box, Extrude and Cylinder make an outline and a narrower end for Prism; the
 * round shapes make rows of radius and position for Revolve; both hand sections to Skin. Panel and
 * Disc skip Skin and go through Sheet. Values are checked before they reach these helpers, which
 * rely on positive heights and on outlines with equal point counts.
 */
#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <numbers>

#include "bake/model/Shapes.h"
#include "bake/model/Skin.h"

namespace bake::shapes {

namespace {

constexpr int DEFAULT_SIDES = 8;
constexpr float PI = std::numbers::pi_v<float>;

/// Moves every edge of a counter-clockwise outline inwards.
Outline Inset(const Outline& outline, float distance) {
  const size_t count = outline.size();
  // Wraps the index itself, so the caller can add `count` to step back from 0 without underflow.
  // The result points left of the edge, which is inside for a counter-clockwise outline.
  // Neighbouring points must differ, as ReadOutline ensures, or there is no direction to
  // normalise.
  const auto inwards = [&](size_t edge) {
    const Vec2 along = glm::normalize(outline[(edge + 1) % count] - outline[edge % count]);
    return Vec2(-along.y, along.x);
  };
  Outline result;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 a = inwards(i + count - 1), b = inwards(i);
    constexpr float SHARPEST = 0.1f;  // Limits how far a spike's tip travels.
    // Shifts both edges by the distance: at a square corner with normals (1,0) and (0,1), a
    // distance of 0.1 gives (0.1, 0.1). With the limit, a tip travels at most about 4.5 times the
    // distance.
    result.push_back(outline[i] + (a + b) * (distance / std::max(1 + glm::dot(a, b), SHARPEST)));
  }
  return result;
}

/// A prism whose `outline` narrows to `end` over the bevel, and whose far end follows `taper` and `shift`.
Mesh Prism(const Outline& outline, const Outline& end, float height, float bevel, const Node& shape,
           Reader& read) {
  if (bevel < 0 || bevel * 2 > height) shape["bevel"].Fail("the bevel must be 0 to half the height");
  const Vec2 taper = read.Pair(shape["taper"], Vec2(1)), shift = read.Pair(shape["shift"]);
  const Axis axis = ReadAxis(shape, Y);
  const auto section = [&](Outline points, float level) {
    // Taper and shift grow evenly with the level. At half the height, a taper of 0.5 takes x = 1
    // to 0.75.
    for (Vec2& point : points) point = glm::mix(point, point * taper + shift, level / height);
    return Section{Lift(points, level - height / 2, axis)};
  };
  // Without a bevel the inner sections would coincide with the ends and add stretches of no
  // height.
  if (bevel == 0) return Skin({section(outline, 0), section(outline, height)});
  return Skin(
      {section(end, 0), section(outline, bevel), section(outline, height - bevel), section(end, height)});
}

/// Turns rows of [radius, position] about the shape's axis.
Mesh Revolve(const std::vector<Row>& rows, bool isLoop, const Node& shape, Reader& read) {
  // Read once for all rows, since a random count such as "5..8" must give each section the same
  // number of points.
  const int sides = read.Count(shape["sides"], DEFAULT_SIDES, 3);
  const Axis axis = ReadAxis(shape, Y);
  std::vector<Section> sections;
  for (const Row& row : rows)
    sections.push_back({Lift(Polygon(sides, row.numbers[0]), row.numbers[1], axis), row.color});
  // Shapes whose options lack "smooth" get the fallback of 1 here, and so keep straight stretches.
  return Skin(sections, {.isLoop = isLoop, .smooth = read.Count(shape["smooth"], 1, 1, 8)});
}

Row RowAt(float radius, float position) { return {{radius, position}, {}}; }

Vec3 ReadSize(const Node& value, Reader& read) {
  const Vec3 size = read.Triple(value);
  if (std::min({size.x, size.y, size.z}) <= 0) value.Fail("sizes must be above 0");
  return size;
}

/// The part of an ellipsoid from its pole down to an angle.
Mesh Globe(float angle, int defaultRings, const Node& value, const Node& shape, Reader& read) {
  const int rings = read.Count(shape["rings"], defaultRings, 2);
  std::vector<Row> rows;
  // Starts at the pole with radius 0. A dome with 3 rings has steps of 30 degrees: radii 0, 0.5,
  // 0.87, 1 at heights 1, 0.87, 0.5, 0.
  for (int i = 0; i <= rings; ++i)
    rows.push_back(RowAt(std::sin(angle * i / rings), std::cos(angle * i / rings)));
  Mesh mesh = Revolve(rows, false, shape, read);
  // The rows have radius 1, so the size gives half extents. It is applied after turning and stays
  // in x, y, z order whichever axis was chosen.
  mesh.Transform(glm::scale(Mat4(1), ReadSize(value, read)));
  return mesh;
}

/// Flat polygons that look the way the shape says.
Mesh Sheet(const std::vector<Outline>& outlines, const Node& shape) {
  const Vec3 facing = ReadFacing(shape);
  Mesh mesh;
  for (const Outline& outline : outlines) mesh.AddPolygon(Lift(outline, 0, facing.x ? X : facing.y ? Y : Z));
  for (Face& face : mesh.faces) {
    // Makes the winding of the outline irrelevant, as each face is turned by its own normal.
    if (glm::dot(face.normal, facing) < 0) face.Flip();
  }
  if (shape["twoSided"].Flag()) {
    Mesh back = mesh;
    for (Face& face : back.faces) face.Flip();
    mesh.Append(back);
  }
  return mesh;
}

}  // namespace

Mesh Box(const Node& value, const Node& shape, Reader& read) {
  const Vec3 size = ReadSize(value, read);
  const Axis axis = ReadAxis(shape, Y);
  // The two sizes across the axis, in the order Prism's outline needs: [4, 1, 2] along y has the
  // base (4, 2) and the height 1.
  const Vec2 base(size[axis == X ? Z : X], size[axis == Y ? Z : Y]);
  const float bevel = read.Number(shape["bevel"]);
  if (bevel * 2 > std::min(base.x, base.y)) shape["bevel"].Fail("the bevel is more than half the box");
  // Both rectangles have eight points. With base (4, 2) and bevel 0.5, the cut corner (1.5, -1),
  // (2, -0.5) closes in on (1.5, -0.5), so each bevel slopes at 45 degrees.
  return Prism(CutRectangle(base, bevel), CutRectangle(base - 2 * bevel, 0), size[axis], bevel, shape, read);
}

Mesh Extrude(const Node& value, const Node& shape, Reader& read) {
  const Outline outline = read.ReadOutline(value, shape);
  const float bevel = read.Number(shape["bevel"]);
  return Prism(outline, Inset(outline, bevel), read.Positive(shape.Require("height")), bevel, shape, read);
}

Mesh Lathe(const Node& value, const Node& shape, Reader& read) {
  std::vector<Row> rows;
  for (const Node& item : value.Items(2)) rows.push_back(read.ReadRow(item, 2, 2));
  return Revolve(rows, shape["loop"].Flag(), shape, read);
}

Mesh Cylinder(const Node& value, const Node& shape, Reader& read) {
  // The first call checks that there are exactly two items, so the second can index freely.
  const float radius = read.Positive(value.Items(2, 2)[0]), height = read.Positive(value.Items()[1]);
  const float bevel = read.Number(shape["bevel"]);
  if (bevel > radius) shape["bevel"].Fail("the bevel is more than the radius");
  const int sides = read.Count(shape["sides"], DEFAULT_SIDES, 3);
  return Prism(Polygon(sides, radius), Polygon(sides, radius - bevel), height, bevel, shape, read);
}

Mesh Cone(const Node& value, const Node& shape, Reader& read) {
  const float radius = read.Positive(value.Items(2, 2)[0]), height = read.Positive(value.Items()[1]);
  // The tip is a full ring of radius 0, which keeps the point count equal to that of the base.
  return Revolve({RowAt(radius, -height / 2), RowAt(0, height / 2)}, false, shape, read);
}

Mesh Sphere(const Node& value, const Node& shape, Reader& read) { return Globe(PI, 5, value, shape, read); }

Mesh Dome(const Node& value, const Node& shape, Reader& read) { return Globe(PI / 2, 3, value, shape, read); }

Mesh Torus(const Node& value, const Node& shape, Reader& read) {
  const float radius = read.Positive(value.Items(2, 2)[0]), thickness = read.Positive(value.Items()[1]);
  std::vector<Row> rows;
  // Walks around the tube's own cross-section, so "rings" counts the corners of the tube and the
  // second value is the tube's radius, not its full width.
  for (Vec2 point : Polygon(read.Count(shape["rings"], 4, 3), thickness))
    rows.push_back(RowAt(radius + point.x, point.y));
  return Revolve(rows, true, shape, read);
}

Mesh Panel(const Node& value, const Node& shape, Reader& read) {
  // A list whose first item is a list holds points; [2, 1] is a width and height, and a single
  // number makes a square.
  const bool isOutline = value.IsList() && value.Items(2)[0].IsList();
  return Sheet({isOutline ? read.ReadOutline(value, shape) : CutRectangle(read.Pair(value), 0)}, shape);
}

Mesh Disc(const Node& value, const Node& shape, Reader& read) {
  const int sides = read.Count(shape["sides"], DEFAULT_SIDES, 3);
  const Outline rim = Polygon(sides, read.Positive(value));
  if (!shape["hole"]) return Sheet({rim}, shape);
  const Outline hole = Polygon(sides, read.Positive(shape["hole"]));
  std::vector<Outline> quads;
  // Rim and hole share the side count, so corner i of one faces corner i of the other, and the
  // remainder closes the ring.
  for (int i = 0; i < sides; ++i)
    quads.push_back({rim[i], rim[(i + 1) % sides], hole[(i + 1) % sides], hole[i]});
  return Sheet(quads, shape);
}

}  // namespace bake::shapes
