#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/bundles/CommonData.h"
#include "core/framework/Singleton.h"
#include "runtime/scene/Scenes.h"

namespace rt {
class AssetBundle;
class AudioClip;
}  // namespace rt

namespace CustomAssetBundle {

class ConfigFile;

/// Loads the two sound bundles and then opens the start-up gate. It also asks for the on-demand asset packs.
class AB_Manager : public Orlenta::Singleton<AB_Manager> {
 public:
  static void Describe(rt::Type<AB_Manager>& type);

  /// With any other than `Local` the gate stays closed.
  CommonData::BundleLoadType loadType = CommonData::BundleLoadType::Local;
  std::shared_ptr<ConfigFile> configFile;

  /// The gate: both bundles have been loaded, or found missing.
  static inline bool& isEndInit = rt::Static<bool>(false);

  /// Loaded once. None for an unknown name or a missing file.
  std::shared_ptr<rt::AssetBundle> LocalLoadBundleData(const std::string& name);
  std::shared_ptr<rt::AudioClip> LoadClipData(const std::string& bundleName, std::string_view clipName);
  /// Loads the bundle's first scene, if it has any.
  void LoadScene(const std::string& bundleName, rt::Scenes::Mode mode);
  /// Downloads a bundle that the configuration lists.
  rt::Routine ServerLoadBundleData(std::string name) const;

 protected:
  void OnCreate() override;

 private:
  static void LoadAsset1(std::string pack, std::string assetName);
  static rt::Routine UpdateShader(std::string sceneName, std::shared_ptr<const rt::Loading> loading);
  rt::Routine LocalDownLoadFile();

  std::map<std::string, std::string> bundlePathList;
  std::map<std::string, std::shared_ptr<rt::AssetBundle>> bundleList;
};

}  // namespace CustomAssetBundle
