/*
 * Computes the player's speed and keeps loaded templates and assets in two maps keyed by path,
 * both filled through LoadOnce.
 */
#include "core/framework/Common.h"

#include <map>
#include <string>

#include "stage/gamestate/PlayerInfo.h"

namespace Common {
namespace {

struct Cache {
  std::map<std::string, rt::Ref<rt::Object>, std::less<>> templates;
  std::map<std::string, std::shared_ptr<rt::Asset>, std::less<>> assets;
};

Cache& cache = rt::Static<Cache>();

template <class Entries, class Loader>
auto LoadOnce(Entries& entries, std::string_view path, Loader load) {
  auto entry = entries.find(path);
  // The loader runs only on a miss, and an empty result is stored too, so a failed path is not
  // tried again.
  if (entry == entries.end()) entry = entries.emplace(path, load()).first;
  return entry->second;
}

}  // namespace

// Without a PlayerInfo the factor is 1, giving 100; a factor of 1.5 gives 150.
float PLAYER_SPEED() { return PLAYER_MOVE_SPPED * (PlayerInfo::Instance ? PlayerInfo::speedFactor() : 1); }

rt::Ref<rt::Object> Load(std::string_view path) {
  return LoadOnce(cache.templates, path, [&] { return rt::Resources::LoadTemplate(path); });
}

// An existing entry wins, even an empty one left by a failed Load, so insert before the first Load
// of that path.
void Insert(std::string_view path, rt::Ref<rt::Object> prefab) { cache.templates.emplace(path, prefab); }

std::shared_ptr<rt::Asset> detail::LoadAsset(const rt::Resources::detail::AssetKind& kind,
                                             std::string_view path) {
  return LoadOnce(cache.assets, path, [&] { return rt::Resources::detail::Load(kind, path); });
}

}  // namespace Common
