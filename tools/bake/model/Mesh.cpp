/*
 * Holds the geometry that the shapes are built from: faces with outward normals, and the splitting
 * of outlines into convex pieces. AddPolygon splits a ring and passes the pieces to AddFace, which
 * drops degenerate ones, so faces added this way have at least three corners and a unit normal.
 * The operations that turn or mirror faces keep the corner order and the normal in step, and later
 * code relies on that.
 */
#include "bake/model/Mesh.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <stdexcept>

namespace bake {

namespace {

constexpr float MIN_AREA = 1e-8f;

Ring WithoutRepeats(Ring points) {
  const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < EPSILON; };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  // The ring is closed, so the last point is also a neighbour of the first, which std::unique does
  // not see.
  if (points.size() > 1 && same(points.front(), points.back())) points.pop_back();
  return points;
}

/// Along the normal, and twice as long as the area is large.
Vec3 AreaVector(const Ring& points) {
  // Sums a fan of triangles from the first point. In a ring with dents, triangles that turn the
  // other way subtract, so the total still holds. A unit square gives 1 + 1 = 2, twice its area.
  Vec3 sum(0);
  for (size_t i = 2; i < points.size(); ++i)
    sum += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
  return sum;
}

/// A ring seen from its front.
struct Winding {
  const Ring& points;
  Vec3 normal;

  Vec3 At(size_t i) const { return points[i % points.size()]; }
  // Twice the signed area of the triangle, positive where a, b, c turn counter-clockwise as seen
  // from the front.
  float Turn(Vec3 a, Vec3 b, Vec3 c) const { return glm::dot(glm::cross(b - a, c - a), normal); }
  bool Parts(size_t edge, size_t other) const {
    return Turn(At(edge), At(edge + 1), At(other)) * Turn(At(edge), At(edge + 1), At(other + 1)) < -MIN_AREA;
  }

  bool CrossesItself() const {
    for (size_t i = 0; i < points.size(); ++i) {
      // Starts two edges on, since neighbours share a point. The first and last edge do meet here,
      // but their common point makes a product of about 0, which Parts does not count.
      for (size_t j = i + 2; j < points.size(); ++j) {
        if (Parts(i, j) && Parts(j, i)) return true;
      }
    }
    return false;
  }

  bool IsConvex() const {
    for (size_t i = 0; i < points.size(); ++i) {
      if (Turn(At(i), At(i + 1), At(i + 2)) < -EPSILON) return false;
    }
    return true;
  }

  /// Whether the triangle from point `i` on can be cut off.
  bool IsEar(size_t i) const {
    // Cutting removes the middle point, so the corner must bulge outwards and no other point may
    // lie in the triangle or on its rim.
    const Vec3 a = At(i), b = At(i + 1), c = At(i + 2);
    if (Turn(a, b, c) <= 0) return false;
    for (size_t j = 3; j < points.size(); ++j) {
      const Vec3 p = At(i + j);
      if (std::min({Turn(a, b, p), Turn(b, c, p), Turn(c, a, p)}) >= -MIN_AREA) return false;
    }
    return true;
  }
};

}  // namespace

Vec3 Lift(Vec2 point, float depth, Axis axis) {
  // The point (2, 3) at depth 5 becomes (5, 3, 2) for X, (2, 5, 3) for Y and (2, 3, 5) for Z.
  if (axis == X) return {depth, point.y, point.x};
  return axis == Y ? Vec3(point.x, depth, point.y) : Vec3(point, depth);
}

Ring Lift(const Outline& outline, float depth, Axis axis) {
  Ring ring;
  for (Vec2 point : outline) ring.push_back(Lift(point, depth, axis));
  return ring;
}

float Area(const Outline& outline) { return AreaVector(Lift(outline, 0, Z)).z / 2; }

std::vector<Ring> ConvexPieces(Ring points) {
  points = WithoutRepeats(std::move(points));
  const Vec3 area = AreaVector(points);
  if (glm::length(area) < MIN_AREA) return {};
  // Refers to `points` itself, so the checks below see the ring shrink with each erase. The normal
  // stays that of the whole outline.
  const Winding winding{points, glm::normalize(area)};
  if (winding.CrossesItself()) throw std::invalid_argument("the outline crosses itself");

  std::vector<Ring> pieces;
  while (!winding.IsConvex()) {
    size_t ear = 0;
    while (ear < points.size() && !winding.IsEar(ear)) ++ear;
    if (ear == points.size()) throw std::invalid_argument("the outline touches itself");
    // An L of six corners, (0,0) (2,0) (2,1) (1,1) (1,2) (0,2), loses two ears this way, and the
    // four corners left are convex: two triangles and a quad.
    pieces.push_back({winding.At(ear), winding.At(ear + 1), winding.At(ear + 2)});
    points.erase(points.begin() + (ear + 1) % points.size());
  }
  pieces.push_back(points);
  return pieces;
}

void Face::Paint(Color color) {
  for (Corner& corner : corners) corner.color = color;
  isPainted = true;
}

void Face::Flip() {
  // The first corner stays in place, and reversing the others is enough to turn the winding round.
  std::reverse(corners.begin() + 1, corners.end());
  normal = -normal;
}

void Mesh::AddFace(const Ring& points, std::optional<Color> color) {
  // A quad with two equal corners becomes a triangle here, and a ring without area adds nothing,
  // since it has no normal to give.
  const Vec3 area = AreaVector(points);
  const Ring distinct = WithoutRepeats(points);
  if (distinct.size() < 3 || glm::length(area) < MIN_AREA) return;
  Face& face = faces.emplace_back();
  face.normal = glm::normalize(area);
  for (Vec3 point : distinct) face.corners.push_back({point, Color(1)});
  if (color) face.Paint(*color);
}

void Mesh::AddPolygon(const Ring& points, std::optional<Color> color) {
  for (const Ring& piece : ConvexPieces(points)) AddFace(piece, color);
}

void Mesh::Append(Mesh other) {
  std::move(other.faces.begin(), other.faces.end(), std::back_inserter(faces));
}

void Mesh::Transform(const Mat4& matrix) {
  const glm::mat3 linear(matrix);
  // Normals need the inverse transpose to stay square to the surface under uneven scaling, so the
  // matrix must be invertible. Stretching x by 2 takes the direction (1, 1, 0) to (0.5, 1, 0).
  const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
  const bool mirrors = glm::determinant(linear) < 0;
  for (Face& face : faces) {
    for (Corner& corner : face.corners) corner.position = matrix * glm::vec4(corner.position, 1);
    face.normal = glm::normalize(forNormals * face.normal);
    if (mirrors) std::reverse(face.corners.begin() + 1, face.corners.end());
  }
}

void Mesh::Move(Vec3 offset) {
  for (Face& face : faces) {
    for (Corner& corner : face.corners) corner.position += offset;
  }
}

void Mesh::FaceOutwards() {
  double volume = 0;
  for (const Face& face : faces) {
    const std::vector<Corner>& c = face.corners;
    // Adds up six times the signed volume of the tetrahedra between the origin and each triangle.
    // A negative total means that the faces point inwards. This needs a closed mesh whose faces
    // agree with each other, as all are flipped together.
    for (size_t i = 2; i < c.size(); ++i)
      volume += glm::dot(c[0].position, glm::cross(c[i - 1].position, c[i].position));
  }
  if (volume >= 0) return;
  for (Face& face : faces) face.Flip();
}

Bounds Mesh::bounds() const {
  if (faces.empty()) return {};
  Bounds box{faces[0].corners[0].position, faces[0].corners[0].position};
  for (const Face& face : faces) {
    for (const Corner& corner : face.corners)
      box = {glm::min(box.min, corner.position), glm::max(box.max, corner.position)};
  }
  return box;
}

size_t Mesh::triangleCount() const {
  size_t count = 0;
  for (const Face& face : faces) count += face.corners.size() - 2;
  return count;
}

}  // namespace bake
