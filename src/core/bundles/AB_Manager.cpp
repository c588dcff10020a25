/*
 * Finds, opens and keeps asset bundles, and hands out the clips and scenes in them. On creation
 * the accepted instance works out the path of each sound bundle, and for local bundles a routine
 * then opens them over several frames and sets `isEndInit`. `LocalLoadBundleData` shares the same
 * cache but loads at once, so a caller need not wait for the routine. Scenes and pack templates
 * are first added to the content as documents and then loaded from there by name. Downloads only
 * write files and leave the cache alone.
 */
#include "core/bundles/AB_Manager.h"

#include "core/bundles/ConfigFile.h"
#include "core/bundles/DownloadRequest.h"
#include "runtime/assets/Content.h"
#include "runtime/audio/AssetBundle.h"
#include "runtime/host/AssetPacks.h"
#include "runtime/host/StoragePort.h"
#include "runtime/host/Strings.h"
#include "runtime/render/Material.h"
#include "runtime/render/MeshRenderer.h"

namespace CustomAssetBundle {
namespace {

constexpr const char* SOUND_BUNDLES[] = {"bgm", "se"};
constexpr const char* ASSET_PACKS[] = {
    "aerial_capital", "alpine_armored_train", "asian_slum", "bgm", "marine_base", "orbital_elevator", "se",
    "sea_of_cloud",   "submergence_city"};

/// Makes a scene or template of a bundle part of the content. False when the bundle lacks it.
bool AddToContent(const rt::AssetBundle& bundle, std::string_view assetName, std::string_view path) {
  std::optional<std::string> document = bundle.Read(assetName);
  if (document) rt::Content::Add(fmt::format("{}.yaml", path), std::move(*document));
  return document.has_value();
}

// Replaces each shader by the one now found under the same name. Empty material slots, and
// materials without a shader, are passed over.
void FindShadersAgain(const rt::MeshRenderer& renderer) {
  for (const std::shared_ptr<rt::Material>& material : renderer.materials) {
    if (material && material->shader) material->shader = rt::Shader::Find(material->shader->name());
  }
}

}  // namespace

void AB_Manager::Describe(rt::Type<AB_Manager>& type) { RT_FIELDS(type, loadType); }
RT_REGISTER(AB_Manager);

void AB_Manager::OnCreate() {
  Singleton::OnCreate();
  if (isAccepted()) {
    isEndInit = false;
    // Called for its effect alone, the making of the folder; the result is dropped.
    CommonData::OpenBasePath();
    const bool isLocal = loadType == CommonData::BundleLoadType::Local;
    // For "se" the path begins "tempdata/Android/se" when local and "~/tempdata/Android/se"
    // otherwise. `CommonData::ReadFile` tells the two places apart by that beginning.
    const std::string_view folder = isLocal ? CommonData::LocalAssetPath : CommonData::BasePath;
    for (const char* name : SOUND_BUNDLES) {
      bundlePathList[name] = fmt::format("{}/{}{}", folder, name, rt::AssetBundle::EXTENSION);
    }
    if (isLocal) Start(LocalDownLoadFile());
  }
  // `isEndInit` does not wait for these packs.
  for (const char* pack : ASSET_PACKS) LoadAsset1(pack, std::string(CommonData::LocalAssetPath));
}

rt::Routine AB_Manager::LocalDownLoadFile() {
  // The gate takes at least three waits to open: this one, and one after each of the two bundles.
  co_await rt::NextFrame();
  // The loop keeps its place in `bundlePathList` across frames, so entries must not be removed
  // while it runs.
  for (const auto& [name, path] : bundlePathList) {
    // `LocalLoadBundleData` may have loaded the bundle during an earlier wait.
    if (!bundleList.contains(name)) {
      const auto loading = rt::AssetBundle::OpenLater(path);
      while (!loading->isDone) co_await rt::NextFrame();
      // If the bundle was also loaded during this wait, `emplace` keeps the one already there. A
      // missing bundle is skipped, so it cannot hold the gate shut.
      if (loading->bundle) bundleList.emplace(name, loading->bundle);
    }
    co_await rt::NextFrame();
  }
  isEndInit = true;
}

// The name is moved into the callback, which may run after this call has returned. For the pack
// "bgm" and the asset "tempdata/Android" the document becomes "Pack/bgm/tempdata/Android.yaml", so
// equal asset names in different packs do not clash.
void AB_Manager::LoadAsset1(std::string pack, std::string assetName) {
  rt::AssetPacks::Request(std::move(pack), [assetName = std::move(assetName)](const rt::AssetPack& arrived) {
    const bool isThere =
        arrived.state == rt::AssetPackState::Loaded || arrived.state == rt::AssetPackState::Available;
    const std::string path = fmt::format("Pack/{}/{}", arrived.name, assetName);
    if (!isThere || !arrived.bundle || !AddToContent(*arrived.bundle, assetName, path)) return;
    if (const rt::Ref<rt::Object> prefab = rt::Resources::LoadTemplate(path)) prefab->Copy();
  });
}

std::shared_ptr<rt::AssetBundle> AB_Manager::LocalLoadBundleData(const std::string& name) {
  if (const auto loaded = bundleList.find(name); loaded != bundleList.end()) return loaded->second;

  const auto path = bundlePathList.find(name);
  // A failure is not remembered: an unknown name or unreadable file gives null now and is tried
  // again on the next call.
  std::optional<std::string> bytes =
      path == bundlePathList.end() ? std::nullopt : CommonData::ReadFile(path->second);
  if (!bytes) return nullptr;
  // Puts the bytes into the content under the very path that `Open` gets next. A file from the
  // download folder is not there by itself.
  rt::Content::Add(path->second, std::move(*bytes));
  std::shared_ptr<rt::AssetBundle> bundle = rt::AssetBundle::Open(path->second);
  if (bundle) bundleList.emplace(name, bundle);
  return bundle;
}

std::shared_ptr<rt::AudioClip> AB_Manager::LoadClipData(const std::string& bundleName,
                                                        std::string_view clipName) {
  const std::shared_ptr<rt::AssetBundle> bundle = LocalLoadBundleData(bundleName);
  return bundle ? bundle->LoadClip(clipName) : nullptr;
}

void AB_Manager::LoadScene(const std::string& bundleName, rt::Scenes::Mode mode) {
  const std::shared_ptr<rt::AssetBundle> bundle = LocalLoadBundleData(bundleName);
  if (!bundle || bundle->scenePaths().empty()) return;

  const std::string file = bundle->scenePaths().front();
  // "Maps/Dock.unity" gives the asset name "Maps/Dock" and the scene name "Dock". Without a slash
  // `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
  const std::string assetName = file.substr(0, file.rfind('.'));
  const std::string sceneName = assetName.substr(assetName.rfind('/') + 1);
  if (!AddToContent(*bundle, assetName, "Scene/" + sceneName)) return;
  // The scene's document must be in the content before this load begins.
  Start(UpdateShader(sceneName, rt::Scenes::Load(sceneName, mode)));
}

// Takes its parameters by value, since the routine lives on after `LoadScene` has returned.
rt::Routine AB_Manager::UpdateShader(std::string sceneName, std::shared_ptr<const rt::Loading> loading) {
  while (!loading->isDone) co_await rt::NextFrame();
  for (const rt::Ref<rt::Object> root : rt::Scenes::Roots()) {
    // Scenes loaded beside this one keep their shaders.
    if (!rt::EqualsIgnoringCase(root->scene().name, sceneName)) continue;
    root->ForEachInChildren<rt::MeshRenderer>(FindShadersAgain, rt::Search::All);
  }
}

rt::Routine AB_Manager::ServerLoadBundleData(std::string name) const {
  const CommonData::ConfigData* server = configFile ? configFile->Find(ConfigFile::CONFIG_BUNDLE) : nullptr;
  // Tested before `server`, which is null in this case too and would give the wrong message.
  if (!configFile) co_return rt::LogError("not set congifFile");
  if (!server) co_return rt::LogError("not set congifData config");
  if (!configFile->Find(name)) co_return rt::LogError("not set congifData data");
  // The configuration comes from outside, and the name becomes that of a file.
  if (!Require(rt::StoragePort::IsPlainName(name), "the bundle's name", "no plain file name")) co_return;

  // Adds a slash only where the address lacks one: "a/b" and "a/b/" both give "a/b/se" for the
  // bundle "se".
  const DownloadRequest request(server->URL() + (server->URL().ends_with('/') ? "" : "/") + name, name);
  // `Send` may return null when nothing was started. The wait is then skipped and the error is
  // reported at once.
  const std::shared_ptr<const rt::Loading> transfer = request.Send();
  while (transfer && !transfer->isDone) co_await rt::NextFrame();
  if (request.isError()) rt::LogError("Cannot download {}. {}", request.url(), request.error());
}

}  // namespace CustomAssetBundle
