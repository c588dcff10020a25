#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// The player's data folder. A name is a plain file name: one that could lead out of the folder names
/// nothing.
class StoragePort {
 public:
  static constexpr std::size_t ANY_SIZE = SIZE_MAX;

  virtual ~StoragePort() = default;

  virtual bool Exists(std::string_view name) = 0;
  /// None when the file is missing, cannot be read, or holds more than `mostBytes`.
  virtual std::optional<std::string> Read(std::string_view name, std::size_t mostBytes = ANY_SIZE) = 0;
  /// Replaces the file so that a crash at any moment leaves the old or the new one, whole.
  virtual bool Write(std::string_view name, std::string_view bytes) = 0;
  virtual bool Rename(std::string_view from, std::string_view to) = 0;
  virtual bool Remove(std::string_view name) = 0;
  /// A folder within this one, which is made if it is missing. None for a name that is not plain.
  virtual std::shared_ptr<StoragePort> OpenFolder(std::string_view name) = 0;
  /// Where the file lies, for those that hand it on by its path; empty for a name that is not plain.
  virtual std::string PathOf(std::string_view name) const = 0;

  static bool IsPlainName(std::string_view name) {
    constexpr std::string_view FORBIDDEN("/\\\0", 3);
    return !name.empty() && name[0] != '.' && name.find_first_of(FORBIDDEN) == std::string_view::npos;
  }
};

}  // namespace rt
