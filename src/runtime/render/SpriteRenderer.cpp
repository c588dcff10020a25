/*
 * Draws a unit quad stretched to the sprite's size, once for each material, either in the object's
 * own plane or along the camera's axes.
 */
#include "runtime/render/SpriteRenderer.h"

#include "runtime/render/Batcher.h"
#include "runtime/render/Mesh.h"
#include "runtime/scene/Object.h"

namespace rt {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
  type.Extends<Renderer>();
  RT_FIELDS(type, size, pivot, billboard);
}
RT_REGISTER(SpriteRenderer);

Bounds SpriteRenderer::WorldBounds() const {
  const Vec2 half = glm::abs(size) * 0.5F;
  const Mat4& world = transform().worldMatrix();
  if (!billboard) return Bounds{{center() - half, 0}, {center() + half, 0}}.Transformed(world);
  const Vec2 scale(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])));
  Bounds bounds;
  // A billboard may face any way, so its bounds reach as far as its farthest corner. Size (2, 1)
  // with pivot (0.5, 0) has center (0, 0.5) and half (1, 0.5), giving a radius of 1.41 at scale 1.
  bounds.Include(world[3], glm::length((glm::abs(center()) + half) * scale));
  return bounds;
}

void SpriteRenderer::Submit(Batcher& batcher) const {
  const Mat4& world = transform().worldMatrix();
  const auto axis = [&](int i) {
    // Only the length of the object's axis is kept, so a billboard follows its scale but neither
    // its rotation nor a mirroring.
    return billboard ? Vec3(batcher.cameraToWorld()[i]) * glm::length(Vec3(world[i])) : Vec3(world[i]);
  };
  const Vec3 right = axis(0);
  const Vec3 up = axis(1);
  const Vec3 middle = Vec3(world[3]) + right * center().x + up * center().y;
  for (const auto& material : materials) {
    if (!material) continue;
    const Batcher::Look look{.mesh = Mesh::Quad(),
                             .material = material,
                             .texture = SpriteFor(*material),
                             .color = color,
                             .twoSided = true};
    if (const auto pen = batcher.Prepare(look)) {
      batcher.Add(*pen).Place(right * size.x, up * size.y, axis(2), middle);
    }
  }
}

}  // namespace rt
