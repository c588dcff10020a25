/*
 * Implements the folder on two maps, one of file contents and one of nested folders. Renaming is a
 * read, a write and an erase, so it fails wherever one of the first two does.
 */
#include "platform/headless/MemoryStorage.h"

namespace platform {

std::optional<std::string> MemoryStorage::Read(std::string_view name, std::size_t mostBytes) {
  const auto file = files.find(name);
  if (file == files.end() || file->second.size() > mostBytes) return std::nullopt;
  return file->second;
}

bool MemoryStorage::Write(std::string_view name, std::string_view bytes) {
  if (isReadOnly || !IsPlainName(name)) return false;
  files[std::string(name)] = bytes;
  return true;
}

bool MemoryStorage::Rename(std::string_view from, std::string_view to) {
  const auto bytes = Read(from);
  if (!bytes || !Write(to, *bytes)) return false;
  files.erase(std::string(from));
  return true;
}

std::shared_ptr<rt::StoragePort> MemoryStorage::OpenFolder(std::string_view name) {
  if (!IsPlainName(name)) return nullptr;
  // An existing folder is kept by `emplace`, so opening a name twice gives the same contents.
  return folders.emplace(name, std::make_shared<MemoryStorage>()).first->second;
}

}  // namespace platform
