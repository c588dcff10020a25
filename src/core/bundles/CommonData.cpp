/*
 * Reads bundle files from either of their two places, and turns them or plain texts into digests
 * and numbers. The file digests all go through `ReadFile`, which picks the place by the path's
 * beginning.
 */
#include "core/bundles/CommonData.h"

#include <charconv>

#include "runtime/assets/Content.h"
#include "runtime/assets/Encoding.h"
#include "runtime/host/Ports.h"
#include "runtime/host/StoragePort.h"
#include "runtime/host/Strings.h"

namespace CustomAssetBundle::CommonData {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr char32_t LAST_ASCII = 0x7F;

}  // namespace

std::shared_ptr<rt::StoragePort> OpenBasePath() {
  std::shared_ptr<rt::StoragePort> folder;
  // Opens one level at a time: "tempdata" from the root of the storage, then "Android" inside it.
  for (const std::string_view name : rt::Split(BaseFolder, '/')) {
    folder = folder ? folder->OpenFolder(name) : rt::ports().storage->OpenFolder(name);
  }
  return folder;
}

std::optional<std::string> ReadFile(std::string_view path) {
  // The closing slash keeps a sibling such as "~/tempdata/Android2" from matching.
  const std::string downloads = std::string(BasePath) + '/';
  return path.starts_with(downloads) ? OpenBasePath()->Read(path.substr(downloads.size()))
                                     : rt::Content::Read(path);
}

std::string MD5Run(std::string_view path) {
  const std::optional<std::string> bytes = ReadFile(path);
  // The second pass takes the first one's result as it is, not its hexadecimal text.
  return bytes ? rt::ToHex(rt::Md5(rt::Md5(*bytes))) : "";
}

std::string HashSHA1(std::string_view text) {
  std::string ascii;
  for (const char32_t character : rt::FromUtf8(text)) {
    // Works on whole characters, not bytes, so "aé" is hashed as "a?". Texts that differ only in
    // such characters share a digest.
    ascii += character <= LAST_ASCII ? static_cast<char>(character) : '?';
  }
  return rt::ToUpper(rt::ToHex(rt::Sha1(ascii)));
}

std::string HashSHA1Path(std::string_view path) {
  std::optional<std::string> text = ReadFile(path);
  // The mark would otherwise count as one "?" and change the digest.
  if (text && text->starts_with(BYTE_ORDER_MARK)) text->erase(0, BYTE_ORDER_MARK.size());
  return text ? rt::ToLower(HashSHA1(*text)) : "";
}

std::string HashSHA1PathByte(std::string_view path) {
  const std::optional<std::string> bytes = ReadFile(path);
  return bytes ? rt::ToLower(HashSHA1(*bytes)) : "";
}

int ConvertInt(std::string_view text) { return rt::ParseInt(text).value_or(0); }

unsigned ConvertUint(std::string_view text) {
  text = rt::Trim(text);
  unsigned value = 0;
  const char* end = text.data() + text.size();
  // "12x" stops before the end and gives 0. A number too large is read to its end but leaves
  // `value` at 0.
  return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

}  // namespace CustomAssetBundle::CommonData
