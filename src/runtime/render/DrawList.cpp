/*
 * Builds up the flat triangles of the interface, counts what a frame costs, and empties the list
 * for the next one.
 */
#include "runtime/render/DrawList.h"

#include "runtime/render/Mesh.h"

namespace rt {

ColorBytes ToBytes(const Color& color) {
  const auto byte = [](float value) {
    // Clamping comes first, since a value beyond a byte would wrap in the cast: 1.2 gives 255.
    return static_cast<std::uint8_t>(std::lrint(Clamp01(value) * UINT8_MAX));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::AddFlat(const std::shared_ptr<const Texture>& texture, const Rect& clip,
                       std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
  if (indices.empty()) return;
  // Only the last batch may grow. Joining an earlier one would draw these triangles beneath what
  // was added since.
  if (flatBatches.empty() || flatBatches.back().texture != texture || flatBatches.back().clip != clip) {
    flatBatches.push_back({texture, clip, static_cast<std::uint32_t>(flatIndices.size())});
  }
  // Indices are shifted to the shared vertex array: after 4 earlier vertices, index 2 becomes 6.
  const auto firstVertex = static_cast<std::uint32_t>(flatVertices.size());
  flatVertices.insert(flatVertices.end(), vertices.begin(), vertices.end());
  for (std::uint32_t index : indices) flatIndices.push_back(firstVertex + index);
  flatBatches.back().indexCount += static_cast<std::uint32_t>(indices.size());
}

DrawCounts DrawList::Count() const {
  std::size_t calls = batches.size() + flatBatches.size();
  std::size_t corners = flatIndices.size();
  // Three indices make a triangle, and each instance draws them all again.
  for (const MeshBatch& batch : batches) corners += batch.mesh->triangles().size() * batch.instanceCount;
  for (const View& view : views) calls += (view.sky ? 1 : 0) + (view.effect ? 1 : 0);
  return {static_cast<int>(calls), static_cast<int>(corners / 3)};
}

void DrawList::Clear() {
  views.clear();
  batches.clear();
  instances.clear();
  flatBatches.clear();
  flatVertices.clear();
  flatIndices.clear();
}

}  // namespace rt
