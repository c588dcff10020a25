/*
 * Draws one shared mesh at its object's world matrix, once for each material, by preparing a look
 * with the batcher and placing an instance of it.
 */
#include "runtime/render/MeshRenderer.h"

#include "runtime/render/Batcher.h"
#include "runtime/render/Mesh.h"
#include "runtime/scene/Object.h"

namespace rt {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Extends<Renderer>();
  RT_FIELDS(type, mesh);
}
RT_REGISTER(MeshRenderer);

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->bounds().Transformed(transform().worldMatrix()) : Bounds();
}

void MeshRenderer::Submit(Batcher& batcher) const {
  if (!mesh) return;
  const Mat4& world = transform().worldMatrix();
  // An odd number of negative scales turns the triangles' winding round: scale (-1, 1, 1) gives
  // determinant -1, while (-1, -1, 1) gives 1 and needs nothing.
  const bool mirrored = glm::determinant(glm::mat3(world)) < 0;
  for (const auto& material : materials) {
    if (!material) continue;
    if (const auto pen = batcher.Prepare({mesh, material, TextureFor(*material), color, mirrored})) {
      batcher.Add(*pen).Place(world[0], world[1], world[2], world[3]);
    }
  }
}

}  // namespace rt
