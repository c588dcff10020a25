#pragma once

#include <array>
#include <optional>
#include <vector>

#include "runtime/render/DrawList.h"

namespace rt {

/// Sorts what one camera sees into batches, in drawing order. It allocates nothing once it is warm.
class Batcher {
 public:
  /// What a renderer draws with.
  struct Look {
    const std::shared_ptr<Mesh>& mesh;
    const std::shared_ptr<Material>& material;
    const std::shared_ptr<Texture>& texture;
    Color color;  ///< Multiplies the material's look.
    bool mirrored = false;
    bool twoSided = false;
  };

  /// Stands for a look until the view is finished.
  struct Pen {
    std::uint32_t group = 0;
    bool blended = false;
    Vec4 color;
    Vec4 tint;
    Vec4 uv;
  };

  void Begin(const Mat4& worldToCamera, float time);

  /// None when the look shows nothing.
  std::optional<Pen> Prepare(const Look& look);

  /// Adds an instance for the caller to place; the reference holds until the next one is added.
  MeshInstance& Add(const Pen& pen);

  /// Appends the batches and their instances to the list.
  void Finish(DrawList& list);

  /// The camera's axes and place in the world, as columns.
  const Mat4& cameraToWorld() const { return _cameraToWorld; }

 private:
  static constexpr std::uint32_t NONE = ~0U;

  /// A batch in the making.
  struct Group {
    MeshBatch batch;
    std::uint32_t nextOfHash = NONE;
    float nearest = 0;
    float farthest = 0;
  };

  std::uint32_t FindGroup(const Look& look, BatchStyle style);
  float DepthOf(const MeshInstance& instance) const;
  void MeasureGroups();
  void OrderGroups();

  Mat4 _cameraToWorld;
  Vec4 worldToDepth;
  float time = 0;
  std::array<std::uint32_t, 256> firstOfHash{};
  std::vector<Group> groups;
  std::vector<std::uint32_t> groupOrder;
  std::vector<MeshInstance> instances;
  std::vector<std::uint32_t> instanceGroups;
};

}  // namespace rt
