/*
 * Finds assets and templates by path and keeps what it has loaded. Find first tries the wanted
 * type's own opener and then a YAML description, which Build turns into an object through its
 * TypeInfo. The caches are keyed by lower-case path and remember failures too, so a damaged file
 * is neither retried nor reported at each request. An empty optional means that there is no such
 * file, a null asset inside one that it is damaged. The content check goes through the same
 * loading functions.
 */
#include "runtime/assets/Resources.h"

#include <map>
#include <typeindex>

#include "runtime/assets/Content.h"
#include "runtime/assets/TreeBuilder.h"
#include "runtime/host/Device.h"
#include "runtime/host/Strings.h"
#include "runtime/scene/ObjectStore.h"
#include "runtime/scene/Scenes.h"

namespace rt::Resources {
namespace {

constexpr std::string_view YAML = ".yaml";

// By lower-case path. What failed to load stays as none, so that it is reported once.
auto& openedAssets = Static<std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>>();
// Keyed by path alone, because a description can name its own type. Whether that type suits the
// request is checked in Find, not here.
auto& describedAssets = Static<std::map<std::string, std::shared_ptr<Asset>>>();
// Each template lives in a scene of its own that is not playing.
auto& templateHomes = Static<std::map<std::string, Scene>>();

bool HasDocument(std::string_view path) { return Content::Exists(fmt::format("{}{}", path, YAML)); }

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
std::string_view FileNameOf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

/// The type that the description's `asset` key names, or else `expected`.
const TypeInfo& AssetTypeOf(const Node& description, const TypeInfo* expected) {
  // A type named in the description wins over the expected one, so callers must still check that
  // the result fits.
  const Node* name = description.Find("asset");
  const TypeInfo* type = name ? TypeInfo::Find(name->AsText()) : expected;
  if (type && type->makeAsset) return *type;
  if (name) name->Fail("there is no such asset type");
  description.Fail("expected the path of an asset, or a map that names its type with `asset`");
}

/// `slot` holds the asset before its fields are read, so that they may lead back to it.
void Build(std::shared_ptr<Asset>& slot, Node description, const TypeInfo* expected, std::string_view path) {
  // The description is taken by value because its `asset` entry is removed before the fields are
  // read; that key names the type and is not one of its fields.
  const TypeInfo& type = AssetTypeOf(description, expected);
  if (description.isMap())
    std::erase_if(description.items, [](const Node& entry) { return entry.key == "asset"; });
  slot = type.makeAsset();
  slot->assetPath(std::string(path));
  // The cast to void* gives the address of the complete object, which can differ from that of its
  // Asset base. type.read gets an untyped pointer and could not correct it.
  type.read(dynamic_cast<void*>(slot.get()), description, nullptr);
  slot->OnLoaded();
}

std::shared_ptr<Asset> LoadDescribed(std::string_view path, const TypeInfo* expected) {
  // The entry exists before the asset is built. If the fields lead back to this path, the nested
  // call returns the asset as far as it has been read instead of recursing without end. References
  // into a std::map stay valid while nested loads add entries.
  const auto [entry, isNew] = describedAssets.try_emplace(ToLower(path));
  if (!isNew) return entry->second;
  try {
    Build(entry->second, Content::ReadDocument(path), expected, path);
  } catch (const ContentError& error) {
    Report(error);
    // Drops the half-read asset; the null that remains answers later requests.
    entry->second = nullptr;
  }
  return entry->second;
}

/// Empty when there is no such file; a null asset when it is damaged.
std::optional<std::shared_ptr<Asset>> Open(const detail::AssetKind& kind, std::string_view path) {
  const std::pair<std::type_index, std::string> key(kind.assetType, ToLower(path));
  if (const auto found = openedAssets.find(key); found != openedAssets.end()) return found->second;
  std::shared_ptr<Asset> asset;
  try {
    asset = kind.open(path);
    // A missing file is not remembered, so Find can go on to the description and a later request
    // looks again.
    if (!asset) return std::nullopt;
    asset->assetPath(std::string(path));
  } catch (const std::exception& fault) {
    LogError("{}: {}", path, fault.what());
  }
  return openedAssets[key] = asset;
}

std::optional<std::shared_ptr<Asset>> Find(const detail::AssetKind& kind, std::string_view path) {
  if (kind.open) {
    // A damaged file counts as found: the optional holds null, and the description is not tried.
    if (auto opened = Open(kind, path)) return opened;
  }
  if (!HasDocument(path)) return std::nullopt;
  std::shared_ptr<Asset> asset = LoadDescribed(path, kind.describe ? &kind.describe() : nullptr);
  if (asset && !kind.fits(asset.get())) {
    Report(ContentError(fmt::format("{}{}: this is another kind of asset than is wanted", path, YAML)));
    // Only this request gets null; the asset stays cached for those that want its real kind.
    asset = nullptr;
  }
  return asset;
}

void VerifyTree(const Object& root) {
  root.ForEachInChildren<Component>(
      [](Component& component) { component.Guard([&] { component.Verify(); }); }, Search::All);
}

// The top-level keys decide what a document is: `objects` makes it a scene, `asset` an asset, and
// anything else is taken as a template.
void VerifyDocument(std::string_view path) {
  const Node document = Content::ReadDocument(path);
  if (document.Find("objects")) {
    Scene scene{.name = std::string(FileNameOf(path)), .isPlaying = false};
    TreeBuilder::BuildScene(document, scene);
    for (const Object* root : scene.roots) VerifyTree(*root);
    // The checked scene is taken down at once, whereas checked assets and templates stay in the
    // caches.
    ObjectStore::RemoveNow({scene.roots.begin(), scene.roots.end()});
  } else if (document.Find("asset")) {
    if (const auto asset = LoadDescribed(path, nullptr)) asset->Verify();
  } else if (const Ref<Object> root = LoadTemplate(path)) {
    VerifyTree(*root);
  }
}

}  // namespace

// Merges a missing file and a damaged one into null; detail::Read keeps them apart.
std::shared_ptr<Asset> detail::Load(const AssetKind& kind, std::string_view path) {
  return Find(kind, path).value_or(nullptr);
}

std::shared_ptr<Asset> detail::Read(const AssetKind& kind, const Node& node) {
  if (node.isNull()) return nullptr;
  if (node.isScalar()) {
    // One leading slash is dropped, so "/ui/Help" and "ui/Help" name the same resource.
    const std::string_view path = std::string_view(node.text).substr(node.text.starts_with('/') ? 1 : 0);
    const auto found = Find(kind, path);
    if (!found) node.Fail(fmt::format("there is no resource {}", path));
    // May be null for a damaged asset, whose fault has been logged by then; the field that names
    // it does not fail as well.
    return *found;
  }
  std::shared_ptr<Asset> asset;
  // An asset spelt out in place is not cached, so each such node gets its own, with the node's key
  // as its path. Its faults pass to the caller as ContentError.
  Build(asset, node, kind.describe ? &kind.describe() : nullptr, node.key);
  if (!kind.fits(asset.get())) node.Fail("this is another kind of asset than is wanted");
  return asset;
}

Ref<Object> LoadTemplate(std::string_view path) {
  auto home = templateHomes.find(ToLower(path));
  if (home == templateHomes.end()) {
    if (!HasDocument(path)) return nullptr;
    // Entered before building, so a failed build is not repeated and a template that leads back to
    // itself finds this entry.
    home = templateHomes.emplace(ToLower(path), Scene{.isPlaying = false}).first;
    try {
      // Named as its file is spelt, however the path was.
      const std::string file = Content::List(fmt::format("{}{}", path, YAML)).front();
      // Cutting the file to the length of the path drops the extension: for "ui/help", the file
      // "UI/Help.yaml" gives "Help".
      const std::string_view name = FileNameOf(std::string_view(file).substr(0, path.size()));
      TreeBuilder::BuildTemplate(Content::ReadDocument(path), std::string(name), home->second);
    } catch (const ContentError& error) {
      Report(error);
    }
  }
  return home->second.roots.empty() ? nullptr : home->second.roots.front();
}

std::shared_ptr<const Loading> FreeUnused() {
  auto loading = std::make_shared<Loading>();
  // The job shares ownership of `loading`, so the caller may let go of it early.
  Loading::Queue([loading] {
    // A count of 1 means that only the cache holds the asset. A remembered failure is a null
    // pointer with a count of 0, so it stays.
    const auto isUnused = [](const auto& entry) { return entry.second.use_count() == 1; };
    // Freeing one asset may leave others unused.
    while (std::erase_if(describedAssets, isUnused) + std::erase_if(openedAssets, isUnused) > 0) continue;
    ++Device::memoryCollections;
    loading->isDone = true;
  });
  return loading;
}

int VerifyAll() {
  int count = 0;
  for (const std::string& file : Content::List()) {
    // Files whose names begin with an underscore are neither checked nor counted.
    if (!file.ends_with(YAML) || FileNameOf(file).starts_with('_')) continue;
    ++count;
    try {
      VerifyDocument(std::string_view(file).substr(0, file.size() - YAML.size()));
    } catch (const ContentError& error) {
      // Caught per file, so one fault does not keep the rest from being checked; the faulty file
      // still counts.
      Report(error);
    }
  }
  return count;
}

}  // namespace rt::Resources
