#include "runtime/assets/Type.h"
#include "runtime/render/Mesh.h"

namespace rt {
namespace {

constexpr int MAX_CELLS = 128;

/// A plain shape that content writes in place of a model's path.
struct MeshShape {
  enum class Kind {
    Quad,   ///< In the x/y plane, facing -z.
    Grid,   ///< In the x/z plane, facing up.
    Shard,  ///< A piece of debris.
  };

  static void Describe(Type<MeshShape>& type) { RT_FIELDS(type, shape, size, cells); }

  Kind shape = Kind::Quad;
  Vec2 size{1, 1};
  int cells = 1;  ///< Along each side.
};

/// A sheet about the origin whose texture runs along `right` and down `up`.
Mesh MakeSheet(Vec3 right, Vec3 up, int cells) {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;
  std::vector<int> triangles;
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      const Vec2 uv = Vec2(column, row) / static_cast<float>(cells);
      positions.push_back(right * (uv.x - 0.5F) + up * (0.5F - uv.y));
      uvs.push_back(uv);
      if (row == cells || column == cells) continue;
      const int top = row * (cells + 1) + column;
      const int bottom = top + cells + 1;
      triangles.insert(triangles.end(), {bottom, top, top + 1, bottom, top + 1, bottom + 1});
    }
  }
  return {std::move(positions), triangles, uvs};
}

/// A lopsided tetrahedron with flat faces.
Mesh MakeShard(Vec2 size) {
  constexpr std::array<Vec3, 4> CORNERS{
      {{-0.45F, -0.35F, 0.1F}, {0.05F, 0.6F, 0.1F}, {0.4F, -0.25F, 0.1F}, {0, -0.15F, -0.25F}}};
  std::vector<Vec3> positions;
  std::vector<int> triangles;
  for (int corner : {0, 1, 3, 1, 2, 3, 2, 0, 3, 0, 2, 1}) {
    triangles.push_back(static_cast<int>(positions.size()));
    positions.push_back(CORNERS[corner] * Vec3(size, size.x));
  }
  return {std::move(positions), triangles};
}

Mesh Make(const MeshShape& recipe) {
  if (recipe.shape == MeshShape::Kind::Shard) return MakeShard(recipe.size);
  const Vec3 up = recipe.shape == MeshShape::Kind::Grid ? FORWARD : UP;
  return MakeSheet(RIGHT * recipe.size.x, up * recipe.size.y, recipe.cells);
}

}  // namespace

const std::shared_ptr<Mesh>& Mesh::Quad() {
  static const auto quad = std::make_shared<Mesh>(Make({}));
  return quad;
}

void Mesh::Read(const Node& node, Object* /*owner*/) {
  MeshShape recipe;
  ReadValue(recipe, node);
  if (recipe.cells < 1 || recipe.cells > MAX_CELLS)
    node.Fail("cells must be from 1 to " + std::to_string(MAX_CELLS));
  Mesh made = Make(recipe);
  made.assetPath(assetPath());
  *this = std::move(made);
}

}  // namespace rt
