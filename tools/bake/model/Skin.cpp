/*
 * Wraps faces around a row of sections and makes the outlines that such sections are cut from.
 * Skin first adds smoothed sections, then closes the loop or caps the ends, turns the faces
 * outwards and last picks the fold of each quad. Points are joined by index, so all sections need
 * the same number of them in the same order.
 */
#include "bake/model/Skin.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

namespace {

/// A cubic from b to c that never overshoots either, so that hulls keep their stated sizes.
Vec3 Curve(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
  // The harmonic mean for each axis: 1 and 3 give 1.5. Where the direction turns or one side is
  // flat the slope is 0, which keeps the curve from passing the section.
  const auto slope = [](Vec3 in, Vec3 out) {
    Vec3 result(0);
    for (int i = 0; i < 3; ++i) {
      if (in[i] * out[i] > 0) result[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    }
    return result;
  };
  const Vec3 step = c - b, start = slope(b - a, step), end = slope(step, d - c);
  return b + t * (start + t * (3.f * step - 2.f * start - end + t * (start + end - 2.f * step)));
}

std::vector<Section> Smoothed(const std::vector<Section>& sections, int steps) {
  std::vector<Section> result;
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    for (int step = 0; step < steps; ++step) {
      Section& section = result.emplace_back(sections[i]);
      for (size_t k = 0; k < section.points.size(); ++k) {
        const Vec3 b = sections[i].points[k], c = sections[i + 1].points[k];
        // Beyond either end the missing neighbour is a straight continuation, so the end slope
        // comes from the stretch itself.
        const Vec3 a = i > 0 ? sections[i - 1].points[k] : 2.f * b - c;
        const Vec3 d = i + 2 < sections.size() ? sections[i + 2].points[k] : 2.f * c - b;
        section.points[k] = Curve(a, b, c, d, static_cast<float>(step) / steps);
      }
    }
  }
  result.push_back(sections.back());
  return result;
}

/// Makes a twisted quad fold outwards, so that the two sides of a hull match.
void FoldOutwards(Face& face) {
  std::vector<Corner>& c = face.corners;
  if (c.size() != 4) return;
  // A fan from corner 0 folds a quad along corners 0 and 2. If 1 and 3 stand further out, starting
  // at corner 1 makes them the fold and keeps the winding.
  if (glm::dot(c[1].position + c[3].position - c[0].position - c[2].position, face.normal) > EPSILON) {
    std::rotate(c.begin(), c.begin() + 1, c.end());
  }
}

}  // namespace

Mesh Skin(std::vector<Section> sections, SkinOptions options) {
  if (options.smooth > 1) sections = Smoothed(sections, options.smooth);
  if (options.isLoop) sections.push_back(sections.front());
  Mesh mesh;
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    const Ring &from = sections[i].points, &to = sections[i + 1].points;
    for (size_t k = 0; k < from.size(); ++k) {
      const size_t next = (k + 1) % from.size();
      mesh.AddFace({from[k], from[next], to[next], to[k]}, sections[i].color);
    }
  }
  if (!options.isLoop) {
    const Section &first = sections.front(), &last = sections.back();
    mesh.AddPolygon(Ring(first.points.rbegin(), first.points.rend()), first.color);
    mesh.AddPolygon(last.points, last.color);
  }
  // Must come before FoldOutwards, which judges by the normals.
  mesh.FaceOutwards();
  for (Face& face : mesh.faces) FoldOutwards(face);
  return mesh;
}

Outline Polygon(int sides, float radius) {
  Outline outline;
  for (int i = 0; i < sides; ++i) {
    // The odd multiples put a side at the bottom: with four sides the first corner is at 45
    // degrees, (0.71, -0.71).
    const double angle = (2 * i + 1) * std::numbers::pi / sides;
    outline.push_back(radius * Vec2(std::sin(angle), -std::cos(angle)));
  }
  return outline;
}

Outline CutRectangle(Vec2 size, float cut) {
  const float x = size.x / 2, y = size.y / 2;
  // A cut of 0 leaves the points in coinciding pairs, so the count still matches a rectangle that
  // has its corners cut.
  return {{x - cut, -y}, {x, cut - y},  {x, y - cut},  {x - cut, y},
          {cut - x, y},  {-x, y - cut}, {-x, cut - y}, {cut - x, -y}};
}

}  // namespace bake
