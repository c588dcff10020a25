/*
 * Maps the storage port onto one directory, with nested folders as further objects of the same
 * kind. The object holds only the path, so files are opened afresh for each operation.
 */
#pragma once

#include "runtime/host/StoragePort.h"

namespace platform {

/// A data folder on disk, made at the first write.
class DiskStorage : public rt::StoragePort {
 public:
  explicit DiskStorage(std::string folder) : folder(std::move(folder)) {}

  bool Exists(std::string_view name) override;
  std::optional<std::string> Read(std::string_view name, std::size_t mostBytes = ANY_SIZE) override;
  bool Write(std::string_view name, std::string_view bytes) override;
  bool Rename(std::string_view from, std::string_view to) override;
  bool Remove(std::string_view name) override;
  std::shared_ptr<rt::StoragePort> OpenFolder(std::string_view name) override;
  std::string PathOf(std::string_view name) const override;

 private:
  // Joins without checking, so a name from outside must pass `IsPlainName` first.
  std::string Place(std::string_view name) const;

  std::string folder;
};

}  // namespace platform
