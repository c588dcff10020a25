/*
 * Gathers mesh instances into groups that one draw call can serve, then writes them to a draw list
 * in drawing order. `Begin` clears the last round, `Prepare` finds the group for a look, and `Add`
 * makes an instance in it. The rows of each instance must be filled in before `Finish`, which
 * takes the depths from them. `Finish` measures and orders the groups, then appends instances and
 * batches to the list.
 */
#include "runtime/render/Batcher.h"

#include <limits>
#include <tuple>
#include <utility>

#include "runtime/render/Material.h"
#include "runtime/render/Mesh.h"

namespace rt {
namespace {

using Kind = Shader::Kind;

constexpr Vec4 WHOLE_TEXTURE{1, 1, 0, 0};
constexpr float FARTHEST = std::numeric_limits<float>::max();

/// Whether one draw call serves both, given the same style.
bool DrawAlike(const Material& a, const Material& b) {
  // Colour, tint and texture place travel with each instance, so materials may differ in those and
  // still share a call. Water shares only with the same material.
  return &a == &b ||
         (a.kind() == b.kind() && a.kind() != Kind::Water && a.order == b.order && a.fog == b.fog);
}

Queue QueueOf(const Material& material, bool blended) {
  if (material.queue != Queue::Auto) return material.queue;
  if (material.kind() == Kind::Additive) return Queue::Effects;
  return blended ? Queue::Transparent : Queue::Opaque;
}

/// Only spreads the groups over a table; their order does not depend on it.
std::size_t Hash(const void* mesh, const void* texture) {
  // The multiplication carries differences into the high bits, and the shift keeps the top 24. The
  // factor 3 tells a mesh and texture from the same two addresses swapped.
  constexpr std::uint64_t SCRAMBLE = 0x9E3779B97F4A7C15;
  return (reinterpret_cast<std::uintptr_t>(mesh) + 3 * reinterpret_cast<std::uintptr_t>(texture)) *
             SCRAMBLE >>
         40;
}

}  // namespace

void Batcher::Begin(const Mat4& worldToCamera, float time) {
  _cameraToWorld = glm::inverse(worldToCamera);
  // The third row of the matrix, so one dot product gives the depth of a point.
  worldToDepth = glm::transpose(worldToCamera)[2];
  this->time = time;
  firstOfHash.fill(NONE);
  groups.clear();
  instances.clear();
  instanceGroups.clear();
}

std::optional<Batcher::Pen> Batcher::Prepare(const Look& look) {
  const Material& material = *look.material;
  const Kind kind = material.kind();
  const Color own = material.color();
  const bool tints = kind == Kind::Character;
  // A character's own colour goes into `tint`, so here it lends only its alpha.
  const Color color = look.color * (tints ? WHITE.WithAlpha(own.a) : own);
  // Drops what is fully transparent, and a NaN alpha with it.
  if (!(color.a > 0)) return std::nullopt;

  const bool blended =
      color.a < 1 || kind == Kind::Additive || (kind == Kind::Unlit && material.queue != Queue::Opaque);
  const Vec4 uv = material.TexturePlace(time);
  // Two-sided looks ignore mirroring, so mirrored and plain ones can share a batch.
  const bool twoSided = look.twoSided || material.twoSided;
  const BatchStyle style{.queue = QueueOf(material, blended),
                         .blended = blended,
                         .twoSided = twoSided,
                         .mirrored = look.mirrored && !twoSided,
                         .tiled = uv != WHOLE_TEXTURE};
  return Pen{FindGroup(look, style), blended, ToVector(color), tints ? ToVector(own) : Vec4(), uv};
}

std::uint32_t Batcher::FindGroup(const Look& look, BatchStyle style) {
  // A reference to the table's slot, so that a new group can be put at the head of its chain.
  std::uint32_t& first = firstOfHash[Hash(look.mesh.get(), look.texture.get()) % firstOfHash.size()];
  for (std::uint32_t i = first; i != NONE; i = groups[i].nextOfHash) {
    const MeshBatch& batch = groups[i].batch;
    if (batch.mesh == look.mesh && batch.texture == look.texture && batch.style == style &&
        DrawAlike(*batch.material, *look.material)) {
      return i;
    }
  }
  // The old head becomes the next link, and the depth range starts inside out so that the first
  // instance sets both ends.
  groups.push_back({{look.mesh, look.material, look.texture, style}, first, FARTHEST, -FARTHEST});
  return first = static_cast<std::uint32_t>(groups.size() - 1);
}

MeshInstance& Batcher::Add(const Pen& pen) {
  instanceGroups.push_back(pen.group);
  return instances.emplace_back(MeshInstance{.color = pen.color, .tint = pen.tint, .uv = pen.uv});
}

// The last parts of the three rows are the instance's position, and only that point is measured,
// not the extent of the mesh.
float Batcher::DepthOf(const MeshInstance& instance) const {
  const auto& [x, y, z] = instance.rows;
  // Clamping also gives a NaN a place in the order.
  return Clamp(glm::dot(worldToDepth, Vec4(x.w, y.w, z.w, 1)), -FARTHEST, FARTHEST);
}

void Batcher::MeasureGroups() {
  for (std::size_t i = 0; i < instances.size(); ++i) {
    Group& group = groups[instanceGroups[i]];
    const float depth = DepthOf(instances[i]);
    group.nearest = std::min(group.nearest, depth);
    group.farthest = std::max(group.farthest, depth);
    ++group.batch.instanceCount;
  }
}

void Batcher::OrderGroups() {
  groupOrder.clear();
  for (std::uint32_t i = 0; i < groups.size(); ++i) {
    // A group that was prepared but got no instance makes no batch.
    if (groups[i].batch.instanceCount > 0) groupOrder.push_back(i);
  }
  std::ranges::sort(groupOrder, {}, [&](std::uint32_t index) {
    const Group& group = groups[index];
    const BatchStyle& style = group.batch.style;
    const Material& material = *group.batch.material;
    // Water has the dearest pixels, so it waits until all that hides it is drawn.
    const float solidRank = material.kind() == Kind::Water ? FARTHEST : group.nearest;
    // Transparent groups go farthest first, hence the minus. In the other queues blended groups
    // ignore depth, and additive ones follow the rest.
    const float blendedRank =
        style.queue == Queue::Transparent ? -group.farthest : material.kind() == Kind::Additive;
    // The index settles ties, so equal groups keep the order in which they were first prepared.
    return std::tuple(style.queue, style.blended, material.order, style.blended ? blendedRank : solidRank,
                      index);
  });
}

void Batcher::Finish(DrawList& list) {
  MeasureGroups();
  OrderGroups();

  // The list may already hold instances; new ones go after them.
  auto end = static_cast<std::uint32_t>(list.instances.size());
  for (std::uint32_t index : groupOrder) {
    MeshBatch& batch = groups[index].batch;
    batch.firstInstance = end;
    // Reserves a range for each group and resets its count, which then serves as the write
    // position. Counts of 2 and 3 in an empty list give starts at 0 and 2, and an end of 5.
    end += std::exchange(batch.instanceCount, 0);
  }
  list.instances.resize(end);
  for (std::size_t i = 0; i < instances.size(); ++i) {
    MeshBatch& batch = groups[instanceGroups[i]].batch;
    list.instances[batch.firstInstance + batch.instanceCount++] = instances[i];
  }

  for (std::uint32_t index : groupOrder) {
    MeshBatch& batch = groups[index].batch;
    if (batch.style.queue == Queue::Transparent) {
      // Blending needs the farther instances drawn first, within a batch as well as between
      // batches.
      std::ranges::sort(std::span(list.instances).subspan(batch.firstInstance, batch.instanceCount),
                        std::greater(), [&](const MeshInstance& instance) { return DepthOf(instance); });
    }
    // The batch is moved out of its group, so `Begin` has to come before the next `Prepare`.
    list.batches.push_back(std::move(batch));
  }
}

}  // namespace rt
