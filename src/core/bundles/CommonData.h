#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {
class StoragePort;
}

/// The places of the bundles, and the helpers that go with them.
namespace CustomAssetBundle::CommonData {

enum class BundleLoadType { Local, Server, NotBundle };

/// One row of the bundle configuration.
struct ConfigData {
  std::string bundle;
  std::string filename;
  int version = 0;
  unsigned crc = 0;
  std::string androidURL;
  std::string iOSURL;

  const std::string& URL() const { return androidURL; }
};

inline constexpr std::string_view BaseFolder = "tempdata/Android";
/// Holds downloaded bundles. "~" stands for the player's data folder.
inline constexpr std::string_view BasePath = "~/tempdata/Android";
/// Holds the bundles that come with the game, among its content.
inline constexpr std::string_view LocalAssetPath = BaseFolder;

/// The folder `BasePath`, which is made if it is missing.
std::shared_ptr<rt::StoragePort> OpenBasePath();
/// A file directly in `BasePath`, or a file of the content; no other can be reached.
std::optional<std::string> ReadFile(std::string_view path);

// Digests as hexadecimal texts. That of a file that cannot be read is empty.

/// The MD5 of the file's MD5, in lower case.
std::string MD5Run(std::string_view path);
/// In upper case, over the text as ASCII: any other character counts as "?".
std::string HashSHA1(std::string_view text);
/// In lower case, over the file's text without its byte-order mark.
std::string HashSHA1Path(std::string_view path);
/// The same over all of its bytes.
std::string HashSHA1PathByte(std::string_view path);

// 0 for a text that is no such number.
int ConvertInt(std::string_view text);
unsigned ConvertUint(std::string_view text);

}  // namespace CustomAssetBundle::CommonData
