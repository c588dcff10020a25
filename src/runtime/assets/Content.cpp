/*
 * Keeps an index of files by lower-case path, filled by Mount and Add and used by all lookups. A
 * later entry replaces an earlier one of the same path. Mount records only where a file lies, and
 * Read opens it anew each time; the bytes of a file from Add stay in the index.
 */
#include "runtime/assets/Content.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "runtime/host/Static.h"
#include "runtime/host/Strings.h"

namespace rt::Content {
namespace {

struct File {
  std::string path;
  std::string diskPath;
  std::string bytes;  ///< Of a file in memory.
};

/// By lower-case path.
auto& files = Static<std::map<std::string, File>>();

const File* Find(std::string_view file) {
  const auto found = files.find(ToLower(file));
  return found == files.end() ? nullptr : &found->second;
}

}  // namespace

void Mount(const std::string& folder) {
  namespace fs = std::filesystem;
  // Joining an empty name gives the prefix its closing separator, so that cutting it off leaves a
  // relative path: "data/" taken from "data/maps/a.yaml" leaves "maps/a.yaml".
  const std::string prefix = (fs::path(folder) / "").string();
  std::error_code error;
  // An error ends the walk without a message, so a folder that does not exist adds nothing.
  for (fs::recursive_directory_iterator entry(prefix, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    if (!entry->is_regular_file(ignored)) continue;
    const std::string& diskPath = entry->path().native();
    const std::string path = diskPath.substr(prefix.size());
    files[ToLower(path)] = {path, diskPath};
  }
}

void Add(std::string_view file, std::string bytes) {
  files[ToLower(file)] = {std::string(file), {}, std::move(bytes)};
}

bool Exists(std::string_view file) { return Find(file) != nullptr; }

std::optional<std::string> Read(std::string_view file) {
  const File* found = Find(file);
  if (!found) return std::nullopt;
  // An empty disk path marks a file in memory.
  if (found->diskPath.empty()) return found->bytes;
  const std::ifstream stream(found->diskPath, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::string DiskPath(std::string_view file) {
  const File* found = Find(file);
  return found ? found->diskPath : std::string();
}

std::vector<std::string> List(std::string_view prefix) {
  const std::string lower = ToLower(prefix);
  std::vector<std::string> paths;
  // The map is sorted, so all paths with the prefix stand together and the first other one ends
  // the search.
  for (auto file = files.lower_bound(lower); file != files.end() && file->first.starts_with(lower); ++file) {
    paths.push_back(file->second.path);
  }
  return paths;
}

}  // namespace rt::Content
