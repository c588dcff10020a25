#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/assets/Loading.h"

struct zip;

namespace rt {

class AssetBundle;
class AudioClip;

struct BundleLoading : Loading {
  std::shared_ptr<AssetBundle> bundle;  ///< None when the file is missing or damaged.
};

/// A zip archive of assets. An asset's name is that of its entry, without the extension, in any letter case.
class AssetBundle {
 public:
  /// Where the game's own bundles lie within the content, and how their files end.
  static constexpr std::string_view FOLDER = "tempdata/Android";
  static constexpr std::string_view EXTENSION = ".vornex3d";

  /// The content file of the game's own bundle `name`.
  static std::string InstalledFile(std::string_view name);

  /// `file` is a content file, with its extension. None, silently, when there is no such file; none with one
  /// error when it is damaged.
  static std::shared_ptr<AssetBundle> Open(std::string_view file);
  /// Like Open, but finishes in the next frame.
  static std::shared_ptr<const BundleLoading> OpenLater(std::string file);

  bool Contains(std::string_view name) const { return IndexOf(name).has_value(); }
  /// The entries below `Scene/`, with that folder and their extension.
  std::vector<std::string> scenePaths() const;

  /// None when there is no such asset. Throws std::runtime_error when it is damaged.
  std::optional<std::string> Read(std::string_view name) const;
  /// None when there is no such clip; none with one error when it is damaged.
  std::shared_ptr<AudioClip> LoadClip(std::string_view name) const;

 private:
  bool OpenArchive(std::string_view file);
  std::optional<std::size_t> IndexOf(std::string_view name) const;

  std::string bytes;  ///< The archive, when it is not on disk.
  std::shared_ptr<zip> archive;
  std::vector<std::string> entries;
};

}  // namespace rt
