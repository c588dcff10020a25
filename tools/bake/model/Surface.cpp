/*
 * Changes the surface of finished meshes: roughens them, paints them, and adds window panes and
 * shadows. Markings split faces along half-spaces, so that paint ends at an exact edge, and the
 * offcuts keep their old look. The isPainted flag sets the order of precedence: ApplyColors fills
 * in just the faces that earlier steps left unpainted. New faces are gathered apart and appended
 * after the loop, since growing a mesh while walking its faces would invalidate the references.
 */
#include "bake/model/Surface.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace bake {

namespace {

// Limits on a normal's share in a direction.
constexpr float TOP_LIMIT = 0.6f;
// Belly starts at about 20 degrees below level, whereas top needs a normal within about 53 degrees
// of straight up.
constexpr float BELLY_LIMIT = -0.35f;
// Generous: accepts normals up to about 78 degrees away from the wanted direction.
constexpr float FACING_LIMIT = 0.2f;
// Lets a wall lean up to 30 degrees from upright.
constexpr float WALL_LIMIT = 0.5f;

constexpr float PANE_LIFT = 0.03f;  // Off the wall, as a share of the distance between panes.
constexpr float MAX_PANES = 20000;

/// Holds the points p with dot(normal, p) >= offset.
struct HalfSpace {
  Vec3 normal;
  float offset;

  // Rounds tiny depths to exactly 0, so that a corner on the plane counts as neither inside nor
  // outside and no slivers are cut off.
  float Depth(Vec3 point) const {
    const float depth = glm::dot(normal, point) - offset;
    return std::abs(depth) < EPSILON * 10 ? 0 : depth;
  }
};

using Region = std::vector<HalfSpace>;

/// The space over and under a convex polygon.
Region Column(const Ring& polygon, Vec3 normal) {
  Region region;
  for (size_t i = 0; i < polygon.size(); ++i) {
    // Points inside if the polygon runs counter-clockwise as seen from the tip of the normal.
    // Together the edges bound the polygon only if it is convex.
    const Vec3 inwards = glm::normalize(glm::cross(normal, polygon[(i + 1) % polygon.size()] - polygon[i]));
    region.push_back({inwards, glm::dot(inwards, polygon[i])});
  }
  return region;
}

/// Trims the face to the half-space and moves the rest to `offcuts`. False if nothing lies inside.
bool Trim(Face& face, const HalfSpace& space, std::vector<Face>& offcuts) {
  std::vector<Corner> inside, outside;
  float least = 0, most = 0;
  for (size_t i = 0; i < face.corners.size(); ++i) {
    const Corner &a = face.corners[i], &b = face.corners[(i + 1) % face.corners.size()];
    const float depth = space.Depth(a.position), nextDepth = space.Depth(b.position);
    least = std::min(least, depth);
    most = std::max(most, depth);
    // A corner on the plane belongs to both parts, so no crossing needs to be computed beside it.
    if (depth >= 0) inside.push_back(a);
    if (depth <= 0) outside.push_back(a);
    if (depth * nextDepth >= 0) continue;
    // With depths 3 and -1 the edge is cut at 3 / 4 of its length. The colour is mixed by the same
    // share, so a gradient runs on unbroken.
    const float t = depth / (depth - nextDepth);
    inside.push_back({glm::mix(a.position, b.position, t), a.color + (b.color - a.color) * t});
    outside.push_back(inside.back());
  }
  // Must be tested first: a face that lies in the plane has both at 0 and counts as inside.
  if (least == 0) return true;
  if (most == 0) return false;
  // The offcut starts as a copy of the face to take over its normal, grain and paint before it
  // gets its own corners.
  offcuts.emplace_back(face).corners = std::move(outside);
  face.corners = std::move(inside);
  return true;
}

void PaintRegion(Mesh& mesh, const Region& region, std::optional<Vec3> facing, Color color) {
  std::vector<Face> offcuts;
  for (Face& face : mesh.faces) {
    if (facing && glm::dot(face.normal, *facing) < FACING_LIMIT) continue;
    // Trims a copy, because a later half-space may still reject the face, which then stays whole
    // and its offcuts are dropped. An empty region rejects nothing and so paints the face
    // entirely.
    Face inside = face;
    std::vector<Face> rest;
    if (!std::all_of(region.begin(), region.end(),
                     [&](const HalfSpace& space) { return Trim(inside, space, rest); }))
      continue;
    face = std::move(inside);
    face.Paint(color);
    offcuts.insert(offcuts.end(), rest.begin(), rest.end());
  }
  mesh.Append({std::move(offcuts)});
}

/// The panes that fit on a wall, in a centred grid.
std::vector<Ring> LayPanes(const Face& wall, Vec2 size, Vec2 gap, const Node& windows) {
  // Level and upward directions within the wall. A normal straight up or down would leave no level
  // direction, but AddWindows has passed over such faces.
  const Vec3 across = glm::normalize(glm::cross(Vec3(0, 1, 0), wall.normal)),
             up = glm::cross(wall.normal, across);
  const Vec3 origin = wall.corners[0].position;
  Ring edge;
  Vec2 low(0), high(0);
  for (const Corner& corner : wall.corners) {
    edge.push_back(corner.position);
    const Vec2 point(glm::dot(corner.position - origin, across), glm::dot(corner.position - origin, up));
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // A width of 0 stands for one pane across the whole wall between two gaps. The small margin
  // makes sure that the count below comes to 1 and not just under it.
  if (size.x == 0) size.x = high.x - low.x - 2 * gap.x - EPSILON * 10;
  if (size.x <= 0) return {};
  // n panes need n + 1 gaps. A wall 10 wide with size 1 and gap 1 gives (10 - 1) / 2 = 4.5, so 4
  // panes; EPSILON saves an exact fit from rounding.
  const Vec2 pitch = size + gap, counts = glm::floor((high - low - gap) / pitch + EPSILON);
  if (counts.x * counts.y > MAX_PANES) windows.Fail("too many windows on one wall");
  // Shares the remainder between both sides: in that example the first pane starts at (10 - 8 + 1)
  // / 2 = 1.5 and the last ends at 8.5.
  const Vec2 first = (low + high - counts * pitch + gap) / 2.f;
  const Vec3 lift = wall.normal * (PANE_LIFT * std::min(pitch.x, pitch.y));
  const Region bounds = Column(edge, wall.normal);

  std::vector<Ring> panes;
  for (int row = 0; row < counts.y; ++row) {
    for (int column = 0; column < counts.x; ++column) {
      Ring pane;
      bool fits = true;
      for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = first + Vec2(column, row) * pitch + corner * size;
        pane.push_back(origin + across * point.x + up * point.y + lift);
        // The grid covers the wall's bounding rectangle, so a gable or slanted side loses the
        // panes that cross its edges. The lift does not matter here, as these planes stand square
        // to the wall.
        for (const HalfSpace& space : bounds) fits &= space.Depth(pane.back()) >= 0;
      }
      if (fits) panes.push_back(pane);
    }
  }
  return panes;
}

void PaintGradient(Mesh& mesh, Color bottom, Color top) {
  const Bounds bounds = mesh.bounds();
  // The whole mesh sets the range, painted faces included. The lower limit avoids dividing by 0
  // for a flat mesh.
  const float height = std::max(bounds.max.y - bounds.min.y, EPSILON);
  for (Face& face : mesh.faces) {
    if (face.isPainted) continue;
    for (Corner& corner : face.corners)
      corner.color = bottom + (top - bottom) * ((corner.position.y - bounds.min.y) / height);
    face.isPainted = true;
  }
}

}  // namespace

void Jitter(Mesh& mesh, Vec3 reach, const Dice& dice) {
  const auto moved = [&](Vec3 point) {
    Dice own = dice;
    // The position alone picks the dice, so corners that meet at one point move together and the
    // surface stays closed.
    for (int axis : {X, Y, Z}) own = own.Fork(std::llround(point[axis] * 997));
    return point + reach * Vec3{own.Between(-1, 1), own.Between(-1, 1), own.Between(-1, 1)};
  };
  std::vector<Face> faces;
  for (const Face& face : mesh.faces) {
    // Moved corners no longer lie in one plane, so each face becomes a fan of triangles from
    // corner 0, with its own normals.
    for (size_t i = 2; i < face.corners.size(); ++i) {
      Face triangle = face;
      std::vector<Corner>& c = triangle.corners = {face.corners[0], face.corners[i - 1], face.corners[i]};
      for (Corner& corner : c) corner.position = moved(corner.position);
      const Vec3 area = glm::cross(c[1].position - c[0].position, c[2].position - c[0].position);
      // A triangle without area has no normal and would bring NaN into the mesh.
      if (glm::length(area) == 0) continue;
      triangle.normal = glm::normalize(area);
      faces.push_back(std::move(triangle));
    }
  }
  mesh.faces = std::move(faces);
}

void PaintMarking(Mesh& mesh, const Node& marking, Reader& read) {
  marking.AllowKeys("color x y z outline symmetric axis facing mirror");
  const Color color = *read.ReadColor(marking.Require("color"));
  Region box;
  for (Axis axis : {X, Y, Z}) {
    const Node& limits = marking[std::string(1, "xyz"[axis])];
    if (!limits) continue;
    const Vec2 range = read.Pair(limits);
    // Also catches a single number, which Pair puts in both places.
    if (range[0] == range[1]) limits.Fail("expected [from, to]");
    // The range [1, 3] on x becomes x >= 1 and -x >= -3; min and max accept the ends in either
    // order.
    box.push_back({Lift(Vec2(0), 1, axis), std::min(range[0], range[1])});
    box.push_back({Lift(Vec2(0), -1, axis), -std::max(range[0], range[1])});
  }

  std::vector<Region> regions = {box};
  if (marking["outline"]) {
    regions.clear();
    const Axis axis = ReadAxis(marking, Y);
    // The side from which a lifted outline still runs counter-clockwise. Column needs it to tell
    // inside from outside, whichever axis is used.
    const Vec3 front = glm::cross(Lift(Vec2(1, 0), 0, axis), Lift(Vec2(0, 1), 0, axis));
    // A region can hold a convex space alone, so the outline is cut into convex pieces, each also
    // bound by the box.
    for (const Ring& piece : ConvexPieces(Lift(read.ReadOutline(marking["outline"], marking), 0, axis))) {
      Region& region = regions.emplace_back(Column(piece, front));
      region.insert(region.end(), box.begin(), box.end());
    }
  }

  for (Region& region : regions) {
    // Read anew for each region, as mirroring below changes it in place.
    std::optional<Vec3> facing;
    if (marking["facing"]) facing = ReadFacing(marking);
    PaintRegion(mesh, region, facing, color);
    if (!marking["mirror"]) continue;
    const int axis = marking["mirror"].Choice("x y z");
    // Flipping one part of the normal and keeping the offset reflects the space through the
    // origin: x >= 1 becomes -x >= 1.
    for (HalfSpace& space : region) space.normal[axis] *= -1;
    if (facing) (*facing)[axis] *= -1;
    PaintRegion(mesh, region, facing, color);
  }
}

void AddWindows(Mesh& mesh, const Node& windows, Reader& read) {
  windows.AllowKeys("size gap color fill facing");
  const Vec2 size = read.Pair(windows.Require("size")), gap = read.Pair(windows["gap"], Vec2(size.y * 0.6f));
  if (size.x < 0 || size.y <= 0 || gap.x < 0 || gap.y < 0) windows.Fail("sizes must be above 0");
  const float fill = read.Number(windows["fill"], 1);
  Mesh panes;
  for (const Face& face : mesh.faces) {
    if (std::abs(face.normal.y) > WALL_LIMIT) continue;
    if (windows["facing"] && glm::dot(face.normal, ReadFacing(windows)) < FACING_LIMIT) continue;
    for (const Ring& pane : LayPanes(face, size, gap, windows)) {
      // "fill" is the chance of each pane, and the colour is read for each, so "yellow|blue"
      // varies from window to window.
      if (read.dice.Between(0, 1) < fill) panes.AddFace(pane, read.ReadColor(windows.Require("color")));
    }
  }
  mesh.Append(std::move(panes));
}

void AddShadow(Mesh& mesh, const Node& shadow, Reader& read) {
  shadow.AllowKeys("fall y color");
  const Vec2 fall = read.Pair(shadow["fall"]);
  // How far a shadow moves for each unit of height, with -1 bringing it down.
  const Vec3 sunlight(fall.x, -1, fall.y);
  const float ground = read.Number(shadow["y"]);
  const std::optional<Color> color = read.ReadColor(shadow["color"]);
  if (!color) shadow.Fail("a shadow needs a color");

  // The lit faces alone cover the whole outline, and they land facing up.
  Mesh cast;
  for (const Face& face : mesh.faces) {
    const auto isAbove = [&](const Corner& corner) { return corner.position.y > ground; };
    if (glm::dot(face.normal, sunlight) >= 0 ||
        std::none_of(face.corners.begin(), face.corners.end(), isAbove))
      continue;
    Ring points;
    for (const Corner& corner : face.corners)
      points.push_back(corner.position + sunlight * (corner.position.y - ground));
    cast.AddFace(points, color);
  }
  mesh.Append(std::move(cast));
}

void ApplyColors(Mesh& mesh, const Node& shape, Reader& read) {
  const Node& color = shape["color"];
  const std::optional<Color> top = read.ReadColor(shape["top"]), belly = read.ReadColor(shape["belly"]);
  for (Face& face : mesh.faces) {
    // Top and belly come before the main colour, which would otherwise leave no face unpainted for
    // them.
    if (!face.isPainted && top && face.normal.y > TOP_LIMIT) face.Paint(*top);
    if (!face.isPainted && belly && face.normal.y < BELLY_LIMIT) face.Paint(*belly);
  }
  if (color) {
    // A list runs from bottom to top; a single colour is drawn once and used for both ends, so a
    // random choice stays even.
    const Color bottom = *read.ReadColor(color.IsList() ? color.Items(2, 2)[0] : color);
    PaintGradient(mesh, bottom, color.IsList() ? *read.ReadColor(color.Items()[1]) : bottom);
  }

  const float shade = read.Number(shape["shade"]);
  const bool glows = shape["glow"].Flag();
  if (shade == 0 && !glows) return;
  for (Face& face : mesh.faces) {
    if (!face.isPainted) shape.Fail("'shade' and 'glow' need a colour on this shape or inside it");
    for (Corner& corner : face.corners) {
      // A shade of 0.1 with grain -0.5 multiplies the colour by 0.95. Without "glow" the alpha is
      // kept, so parts that already glow go on doing so.
      corner.color = {glm::clamp(Vec3(corner.color) * (1 + shade * face.grain), 0.f, 1.f),
                      glows ? 0 : corner.color.a};
    }
  }
}

}  // namespace bake
