/*
 * Answers questions about layers and tags from settings that are loaded at the first query and
 * then kept.
 */
#include "runtime/scene/Layers.h"

#include "runtime/assets/Type.h"
#include "runtime/host/Static.h"
#include "runtime/host/Strings.h"

namespace rt {
namespace {

struct LayerSettings : Asset {
  static void Describe(Type<LayerSettings>& type) { RT_FIELDS(type, layers, tags); }

  std::map<std::string, int, std::less<>> layers;
  std::vector<std::string> tags;
};
RT_REGISTER(LayerSettings);

auto& loadedSettings = Static<std::shared_ptr<LayerSettings>>();

const LayerSettings& settings() {
  if (!loadedSettings) loadedSettings = Resources::Load<LayerSettings>("Settings/Layers");
  // Empty settings stand in for a failed load, so it is not tried again and no name is known.
  if (!loadedSettings) loadedSettings = std::make_shared<LayerSettings>();
  return *loadedSettings;
}

bool IsLayer(int layer) { return layer >= 0 && layer < Layers::COUNT; }

}  // namespace

void LayerMask::Read(const Node& node, Object* /*owner*/) {
  if (node.isScalar()) {
    *this = node.text == "all" ? LayerMask() : Only(Layers::Read(node));
  } else {
    bits = 0;
    // The list [0, 3] gives 1 | 8 = 9; an empty list gives no layer at all.
    for (const Node& layer : node.AsList()) bits |= Only(Layers::Read(layer)).bits;
  }
}

std::optional<int> Layers::Find(std::string_view name) {
  const auto found = settings().layers.find(name);
  if (found == settings().layers.end() || !IsLayer(found->second)) return std::nullopt;
  return found->second;
}

int Layers::Read(const Node& node) {
  std::optional<int> layer = ParseInt(node.AsText());
  // A number wins over a name. The range is checked below because a number has not been through
  // Find, and a shift by 32 or more is undefined.
  if (!layer) layer = Find(node.text);
  if (!layer || !IsLayer(*layer)) node.Fail("there is no layer " + node.text);
  return *layer;
}

bool Layers::IsTag(std::string_view name) { return std::ranges::count(settings().tags, name) > 0; }

}  // namespace rt
