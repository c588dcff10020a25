#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "runtime/assets/Asset.h"
#include "runtime/render/Bounds.h"
#include "runtime/render/Revision.h"

namespace rt {

class Object;
struct Node;

/// Triangles, from a glTF file or built in code. A face's corners run clockwise seen from its front.
/// Meshes are shared: change a copy, `std::make_shared<Mesh>(*mesh)`, which then draws in a call of its own.
class Mesh : public Asset {
 public:
  /// What a vertex has besides its position.
  struct Surface {
    Vec3 normal{0, 1, 0};
    Vec2 uv;  ///< (0, 0) is the top left of the texture.
    Color color = WHITE;
    float glow = 0;  ///< 1 shines by itself, whatever the light.
  };

  Mesh() = default;

  /// A white mesh with its normals worked out; `uvs` may be left out. Indices that do not make whole
  /// triangles of these vertices are a logged error and leave the mesh without triangles.
  Mesh(std::vector<Vec3> positions, std::span<const int> triangles, std::span<const Vec2> uvs = {});

  /// The same with every surface given, one for each position.
  Mesh(std::vector<Vec3> positions, std::span<const int> triangles, std::vector<Surface> surfaces);

  /// A unit square about the origin of the x/y plane, facing -z.
  static const std::shared_ptr<Mesh>& Quad();

  /// The resource `path`.glb.
  static std::shared_ptr<Mesh> Open(std::string_view path);

  /// A plain shape written in place: `{shape: Grid, size: [400, 300], cells: 24}`.
  void Read(const Node& node, Object* owner);

  const std::vector<Vec3>& positions() const { return _positions; }
  /// Moves the vertices; a different number of them is a logged error. The normals stay.
  void positions(std::span<const Vec3> value);

  const std::vector<std::uint32_t>& triangles() const { return _triangles; }  ///< Three indices each.
  const std::vector<Surface>& surfaces() const { return _surfaces; }
  const Bounds& bounds() const { return _bounds; }
  const Revision& revision() const { return _revision; }

  /// Gives every vertex the colour.
  void Paint(Color color);

 private:
  void TakeTriangles(std::span<const int> indices);
  void ComputeNormals();
  void ComputeBounds();

  Bounds _bounds;
  std::vector<Vec3> _positions;
  std::vector<Surface> _surfaces;
  std::vector<std::uint32_t> _triangles;
  Revision _revision;
};

}  // namespace rt
