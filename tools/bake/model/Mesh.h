#pragma once

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <optional>
#include <vector>

namespace bake {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Mat4 = glm::mat4;
using Color = glm::vec4;  ///< sRGB; alpha is 1 for lit and 0 for glowing.
using Ring = std::vector<Vec3>;
using Outline = std::vector<Vec2>;

constexpr float EPSILON = 1e-5f;

enum Axis { X, Y, Z };

/// A point of a drawing seen along the axis: (z, y) from the side, (x, z) from above, (x, y) from behind.
Vec3 Lift(Vec2 point, float depth, Axis axis);
Ring Lift(const Outline& outline, float depth, Axis axis);

/// Positive for a counter-clockwise outline.
float Area(const Outline& outline);

struct Corner {
  Vec3 position;
  Color color;
};

/// A convex, flat-shaded polygon. The cross product of successive edges points outwards.
struct Face {
  std::vector<Corner> corners;
  Vec3 normal{0};
  bool isPainted = false;  ///< Bare faces take the colour of the nearest enclosing shape that has one.
  float grain = 0;         ///< -1..1: which way shade variation takes this face.

  void Paint(Color color);
  void Flip();
};

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};
};

/// A heap of faces.
struct Mesh {
  std::vector<Face> faces;

  /// Adds a convex polygon, unless it has no area.
  void AddFace(const Ring& points, std::optional<Color> color = {});
  /// Adds any simple polygon.
  void AddPolygon(const Ring& points, std::optional<Color> color = {});
  void Append(Mesh other);
  void Transform(const Mat4& matrix);
  void Move(Vec3 offset);
  /// Turns a closed mesh the right side out.
  void FaceOutwards();

  Bounds bounds() const;
  size_t triangleCount() const;
};

/// Splits a simple polygon into convex pieces. Throws std::invalid_argument if it crosses itself.
std::vector<Ring> ConvexPieces(Ring points);

}  // namespace bake
