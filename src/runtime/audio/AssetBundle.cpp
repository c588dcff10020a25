/*
 * Opens a zip archive of assets and hands out its entries by name. OpenArchive fills a list with
 * the entry names in archive order; IndexOf searches that list, and Read uses the position it
 * finds as libzip's own index. LoadClip builds on Read and turns its exceptions into one report
 * and a null result, while callers of Read itself must catch them.
 */
#include "runtime/audio/AssetBundle.h"

#include <stdexcept>

#include <zip.h>

#include "runtime/assets/Content.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/host/Log.h"
#include "runtime/host/Strings.h"

namespace rt {
namespace {

// 64 << 20 is 67,108,864 bytes. Read compares the size an entry declares with this before it
// allocates the buffer.
constexpr zip_uint64_t MAX_ENTRY_BYTES = 64 << 20;
constexpr std::string_view SCENE_FOLDER = "Scene/";

}  // namespace

std::string AssetBundle::InstalledFile(std::string_view name) {
  return fmt::format("{}/{}{}", FOLDER, name, EXTENSION);
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string_view file) {
  if (!Content::Exists(file)) return nullptr;
  auto bundle = std::make_shared<AssetBundle>();
  if (bundle->OpenArchive(file)) return bundle;
  Report(ContentError(fmt::format("{}: not a zip archive", file)));
  return nullptr;
}

std::shared_ptr<const BundleLoading> AssetBundle::OpenLater(std::string file) {
  auto loading = std::make_shared<BundleLoading>();
  Loading::Queue([loading, file = std::move(file)] {
    // Open gives null for a missing file and for a damaged one, so hasFailed covers both. isDone
    // is set last, once the result is in place.
    loading->bundle = Open(file);
    loading->hasFailed = !loading->bundle;
    loading->isDone = true;
  });
  return loading;
}

std::vector<std::string> AssetBundle::scenePaths() const {
  std::vector<std::string> paths;
  for (const std::string& entry : entries) {
    if (entry.starts_with(SCENE_FOLDER) && !entry.ends_with('/')) paths.push_back(entry);
  }
  return paths;
}

std::optional<std::string> AssetBundle::Read(std::string_view name) const {
  const auto index = IndexOf(name);
  if (!index) return std::nullopt;

  zip_stat_t entry;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive.get(), *index, 0),
                                                               zip_fclose);
  if (!file || zip_stat_index(archive.get(), *index, 0, &entry) != 0 || entry.size > MAX_ENTRY_BYTES) {
    throw std::runtime_error("the bundle's entry cannot be opened");
  }
  // Reading past the end makes libzip compare the checksum.
  std::string content(entry.size + 1, '\0');
  if (zip_fread(file.get(), content.data(), entry.size) != static_cast<zip_int64_t>(entry.size) ||
      zip_fread(file.get(), &content.back(), 1) != 0) {
    throw std::runtime_error("the bundle's entry is damaged");
  }
  content.pop_back();
  return content;
}

std::shared_ptr<AudioClip> AssetBundle::LoadClip(std::string_view name) const {
  try {
    const auto content = Read(name);
    // The clip's constructor throws std::runtime_error for bytes that are no sound, so the same
    // handler covers a bad archive entry and a bad recording.
    return content ? std::make_shared<AudioClip>(name, *content) : nullptr;
  } catch (const std::runtime_error& fault) {
    Report(ContentError(fmt::format("{}: {}", name, fault.what())));
    return nullptr;
  }
}

bool AssetBundle::OpenArchive(std::string_view file) {
  zip_source_t* source = nullptr;
  if (const std::string path = Content::DiskPath(file); !path.empty()) {
    source = zip_source_file_create(path.c_str(), 0, -1, nullptr);
  } else {
    // The buffer source gets 0 for its free flag, so libzip neither copies nor frees the bytes.
    // They must stay unchanged while the archive is open; `bytes` is declared before `archive` and
    // so is destroyed after it.
    bytes = Content::Read(file).value_or("");
    source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
  }
  zip_t* opened = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
  if (!opened) {
    // A failed open leaves the source with the caller; a successful one passes it to the archive.
    zip_source_free(source);
    return false;
  }

  archive.reset(opened, zip_discard);
  for (zip_int64_t i = 0; i < zip_get_num_entries(opened, 0); ++i) {
    const char* entry = zip_get_name(opened, i, 0);
    // A nameless entry still takes a slot, or every later position would differ from libzip's
    // index.
    entries.emplace_back(entry ? entry : "");
  }
  return true;
}

std::optional<std::size_t> AssetBundle::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::string_view entry = entries[i];
    // "Music/Theme.ogg" is compared as "Music/Theme"; without a dot the whole name counts. When
    // several entries match, the first wins.
    if (EqualsIgnoringCase(entry.substr(0, entry.rfind('.')), name)) return i;
  }
  return std::nullopt;
}

}  // namespace rt
