/*
 * Casts a ray against every triangle of the mesh and keeps the nearest entry.
 */
#include "runtime/physics/MeshCollider.h"

#include "runtime/render/Mesh.h"
#include "runtime/scene/Object.h"

namespace rt {

void MeshCollider::Describe(Type<MeshCollider>& type) {
  type.Extends<Collider>();
  RT_FIELDS(type, mesh);
}
RT_REGISTER(MeshCollider);

std::optional<shapes::Entry> MeshCollider::Enter(Vec3 origin, Vec3 direction) const {
  if (!mesh) return std::nullopt;
  const auto& indices = mesh->triangles();
  // Corners go to world space before the test, so distances and normals need no conversion back,
  // whatever the object's scale.
  const auto corner = [&](std::size_t i) { return transform().PointToWorld(mesh->positions()[indices[i]]); };

  std::optional<shapes::Entry> first;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const auto entry = shapes::EnterTriangle({corner(i), corner(i + 1), corner(i + 2)}, origin, direction);
    // At equal distances the earlier triangle stays.
    if (entry && (!first || entry->distance < first->distance)) first = entry;
  }
  return first;
}

}  // namespace rt
