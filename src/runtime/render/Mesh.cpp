/*
 * Keeps a mesh's positions, surfaces and triangles consistent with each other. Both constructors
 * take the vertices first, because the indices are checked against them. Later changes advance the
 * revision.
 */
#include "runtime/render/Mesh.h"

#include "runtime/host/Log.h"

namespace rt {

Mesh::Mesh(std::vector<Vec3> positions, std::span<const int> triangles, std::span<const Vec2> uvs)
    : Mesh(std::move(positions), triangles, std::vector<Surface>()) {
  // Surplus uvs are ignored, and vertices without one keep the default.
  for (std::size_t i = 0; i < std::min(uvs.size(), _surfaces.size()); ++i) _surfaces[i].uv = uvs[i];
  ComputeNormals();
}

Mesh::Mesh(std::vector<Vec3> positions, std::span<const int> triangles, std::vector<Surface> surfaces)
    : _positions(std::move(positions)), _surfaces(std::move(surfaces)) {
  // One index must serve both arrays, so missing surfaces get defaults and surplus ones are
  // dropped.
  _surfaces.resize(_positions.size());
  TakeTriangles(triangles);
  ComputeBounds();
}

void Mesh::positions(std::span<const Vec3> value) {
  if (value.size() != _positions.size()) {
    LogError("A mesh of {} vertices was given {} positions", _positions.size(), value.size());
    return;
  }
  std::ranges::copy(value, _positions.begin());
  ComputeBounds();
  _revision.Advance();
}

void Mesh::Paint(Color color) {
  // Painting a mesh in the colour it already has leaves the revision alone.
  if (std::ranges::all_of(_surfaces, [&](const Surface& surface) { return surface.color == color; })) return;
  for (Surface& surface : _surfaces) surface.color = color;
  _revision.Advance();
}

void Mesh::TakeTriangles(std::span<const int> indices) {
  const auto isVertex = [&](int index) { return index >= 0 && index < std::ssize(_positions); };
  // The whole list is checked before any of it is taken. An empty list passes.
  if (indices.size() % 3 != 0 || !std::ranges::all_of(indices, isVertex)) {
    LogError("A mesh's indices do not make whole triangles of its {} vertices", _positions.size());
    return;
  }
  _triangles.assign(indices.begin(), indices.end());
}

void Mesh::ComputeNormals() {
  for (Surface& surface : _surfaces) surface.normal = ZERO;
  for (std::size_t i = 0; i < _triangles.size(); i += 3) {
    const auto corners = std::span(_triangles).subspan(i, 3);
    const Vec3 first = _positions[corners[0]];
    // The cross product grows with the face's area, so larger faces weigh more in a shared normal.
    // Corners (0, 0, 0), (0, 1, 0), (1, 0, 0) run clockwise seen from -z and give (0, 0, -1).
    const Vec3 face = glm::cross(_positions[corners[1]] - first, _positions[corners[2]] - first);
    for (std::uint32_t corner : corners) _surfaces[corner].normal += face;
  }
  for (Surface& surface : _surfaces) surface.normal = Normalized(surface.normal);
}

void Mesh::ComputeBounds() {
  // Starting from an empty box lets the bounds shrink as well as grow.
  _bounds = {};
  for (const Vec3& position : _positions) _bounds.Include(position);
}

}  // namespace rt
