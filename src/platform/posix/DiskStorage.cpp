/*
 * Keeps each named entry as a file in one folder and refuses names that are not plain before
 * touching the disk. A write goes to a temporary file, which is flushed and then renamed over the
 * target, so a reader finds either the old contents or the new, never a half-written file.
 * Failures come back as false or an empty result, not as exceptions from the file calls.
 */
#include "platform/posix/DiskStorage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace platform {
namespace {

// Owns a descriptor and closes it. A failed opening is not reported here: the descriptor is then
// negative, and the next read or sync on it fails instead.
class File {
 public:
  File(const std::string& path, int flags) : descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    if (descriptor >= 0) ::close(descriptor);
  }

  std::optional<std::string> ReadAll(std::size_t mostBytes) const {
    std::string bytes;
    std::array<char, 1 << 14> buffer{};
    while (true) {
      const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
      if (count == 0) return bytes;
      if (count > 0) {
        // What has been read never exceeds the limit, so the subtraction cannot wrap. With a limit
        // of 20000 and 16384 bytes read, another 3616 still fit and 3617 do not.
        if (std::size_t(count) > mostBytes - bytes.size()) return std::nullopt;
        bytes.append(buffer.data(), count);
      } else if (errno != EINTR) {
        return std::nullopt;
      }
    }
  }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
      if (count > 0) {
        bytes.remove_prefix(count);
      } else if (errno != EINTR) {
        return false;
      }
    }
    return true;
  }

  bool Sync() const { return ::fsync(descriptor) == 0; }
  /// Held until the file is closed.
  void Lock() const { ::flock(descriptor, LOCK_EX); }

 private:
  int descriptor;
};

}  // namespace

bool DiskStorage::Exists(std::string_view name) {
  std::error_code ignored;
  // The link itself is examined and not its target, so a dangling link counts as existing.
  return IsPlainName(name) && std::filesystem::exists(std::filesystem::symlink_status(Place(name), ignored));
}

std::optional<std::string> DiskStorage::Read(std::string_view name, std::size_t mostBytes) {
  if (!IsPlainName(name)) return std::nullopt;
  return File(Place(name), O_RDONLY).ReadAll(mostBytes);
}

bool DiskStorage::Write(std::string_view name, std::string_view bytes) {
  if (!IsPlainName(name)) return false;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);

  // Two copies of the game take turns with the one temporary file.
  const File directory(folder, O_RDONLY | O_DIRECTORY);
  directory.Lock();
  // It lies in the same folder as the target because a rename cannot cross file systems.
  const std::string temporary = Place(".writing");
  const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
  // The order matters: the bytes must be on disk before the name points to them, or a power cut
  // could leave the new name on an incomplete file.
  if (!file.WriteAll(bytes) || !file.Sync() || std::rename(temporary.c_str(), Place(name).c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  // Makes the rename itself last through a power cut. The new file is already in place, so the
  // result doesn't change the answer.
  directory.Sync();
  return true;
}

bool DiskStorage::Rename(std::string_view from, std::string_view to) {
  return IsPlainName(from) && IsPlainName(to) && std::rename(Place(from).c_str(), Place(to).c_str()) == 0;
}

bool DiskStorage::Remove(std::string_view name) {
  return IsPlainName(name) && ::unlink(Place(name).c_str()) == 0;
}

std::shared_ptr<rt::StoragePort> DiskStorage::OpenFolder(std::string_view name) {
  if (!IsPlainName(name)) return nullptr;
  std::error_code ignored;
  std::filesystem::create_directories(Place(name), ignored);
  return std::make_shared<DiskStorage>(Place(name));
}

std::string DiskStorage::PathOf(std::string_view name) const { return IsPlainName(name) ? Place(name) : ""; }

std::string DiskStorage::Place(std::string_view name) const { return folder + '/' + std::string(name); }

}  // namespace platform
