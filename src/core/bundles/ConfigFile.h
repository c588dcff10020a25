#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/bundles/CommonData.h"

namespace CustomAssetBundle {

/// Says which bundles a server has, and where.
class ConfigFile {
 public:
  /// The row that holds the server's addresses.
  static constexpr std::string_view CONFIG_BUNDLE = "config";

  /// `json` is an array of rows with the texts `Key_0` to `Key_4`; anything else gives no entries.
  explicit ConfigFile(std::string json);

  const std::string& fileHash() const { return _fileHash; }
  /// The first entry of that bundle, or null.
  const CommonData::ConfigData* Find(std::string_view bundle) const;
  /// Writes the text to a file in `BasePath`.
  bool Save(std::string_view name) const;

 private:
  std::string text;
  std::string _fileHash;
  std::vector<CommonData::ConfigData> entries;
};

}  // namespace CustomAssetBundle
