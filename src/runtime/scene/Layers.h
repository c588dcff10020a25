#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rt {

class Object;
struct Node;

/// A set of layers. Content writes `all`, one layer, or a list of layers.
struct LayerMask {
  std::uint32_t bits = ~0U;

  static constexpr LayerMask Only(int layer) { return {1U << layer}; }
  constexpr bool Has(int layer) const { return (bits >> layer & 1U) != 0; }

  void Read(const Node& node, Object* owner);
};

/// The names of the layers and tags, from Settings/Layers.yaml.
namespace Layers {

inline constexpr int COUNT = 32;

std::optional<int> Find(std::string_view name);
/// The layer that `node` gives by name or number. Throws ContentError.
int Read(const Node& node);
bool IsTag(std::string_view name);

}  // namespace Layers
}  // namespace rt
