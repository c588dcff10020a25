/*
 * Works out where the game's files lie, from the program's own path and the user's environment,
 * without creating anything.
 */
#include "platform/posix/Folders.h"

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

constexpr const char* FOLDER_NAME = "rotorwake";

std::filesystem::path PathIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

std::string InstalledContentFolder() {
  std::error_code ignored;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", ignored);
  return program.parent_path().parent_path() / "share" / FOLDER_NAME;
}

std::string UserDataFolder() {
  const auto dataHome = PathIn("XDG_DATA_HOME");
  // An unset variable gives an empty path, which is not absolute, so it falls back to the home
  // folder just as a relative one does.
  return (dataHome.is_absolute() ? dataHome : PathIn("HOME") / ".local/share") / FOLDER_NAME;
}

}  // namespace platform
