/*
 * Holds files and nested folders in public maps, so a test can plant or inspect contents without
 * going through the port.
 */
#pragma once

#include <map>

#include "runtime/host/StoragePort.h"

namespace platform {

/// A data folder in memory.
class MemoryStorage : public rt::StoragePort {
 public:
  // The transparent comparison lets a `string_view` be looked up without building a string.
  std::map<std::string, std::string, std::less<>> files;
  std::map<std::string, std::shared_ptr<MemoryStorage>> folders;
  // Makes writing, renaming and removing fail while reading goes on. Nested folders have a flag of
  // their own.
  bool isReadOnly = false;

  bool Exists(std::string_view name) override { return files.contains(name); }
  std::optional<std::string> Read(std::string_view name, std::size_t mostBytes = ANY_SIZE) override;
  bool Write(std::string_view name, std::string_view bytes) override;
  bool Rename(std::string_view from, std::string_view to) override;
  bool Remove(std::string_view name) override { return !isReadOnly && files.erase(std::string(name)) > 0; }
  std::shared_ptr<rt::StoragePort> OpenFolder(std::string_view name) override;
  /// In a folder of its own name, since the files lie nowhere.
  std::string PathOf(std::string_view name) const override {
    return IsPlainName(name) ? std::string(FOLDER) + std::string(name) : "";
  }

  static constexpr std::string_view FOLDER = "memory/";
};

}  // namespace platform
