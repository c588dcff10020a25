/*
 * Parses the bundle configuration once, in the constructor, into entries that `Find` searches in
 * the order of their rows. The original text is kept beside them, so that `Save` writes exactly
 * what `fileHash` was taken from.
 */
#include "core/bundles/ConfigFile.h"

#include "core/data/JsonRecordMapper.h"
#include "runtime/host/StoragePort.h"

namespace CustomAssetBundle {
namespace {

struct Row {
  static void Describe(rt::Type<Row>& type) { RT_FIELDS(type, Key_0, Key_1, Key_2, Key_3, Key_4); }

  std::string Key_0, Key_1, Key_2, Key_3, Key_4;
};

}  // namespace

// `_fileHash` reads the member `text`, since `json` has been moved from; `text` must therefore
// stay declared before it.
ConfigFile::ConfigFile(std::string json) : text(std::move(json)), _fileHash(CommonData::HashSHA1(text)) {
  for (const Row& row : JsonRecordMapper::ToObject<std::vector<Row>>(text).value_or(std::vector<Row>())) {
    if (row.Key_0.empty()) continue;
    CommonData::ConfigData& entry = entries.emplace_back();
    entry.bundle = row.Key_0;
    entry.filename = row.Key_1;
    entry.version = CommonData::ConvertInt(row.Key_2);
    // The fourth text is an address in the "config" row but a checksum in any other.
    if (entry.bundle == CONFIG_BUNDLE) {
      entry.androidURL = row.Key_3;
      entry.iOSURL = row.Key_4;
    } else {
      entry.crc = CommonData::ConvertUint(row.Key_3);
    }
  }
}

// The pointer leads into `entries`, so it must not outlive this object.
const CommonData::ConfigData* ConfigFile::Find(std::string_view bundle) const {
  const auto found = std::ranges::find(entries, bundle, &CommonData::ConfigData::bundle);
  return found == entries.end() ? nullptr : &*found;
}

bool ConfigFile::Save(std::string_view name) const { return CommonData::OpenBasePath()->Write(name, text); }

}  // namespace CustomAssetBundle
