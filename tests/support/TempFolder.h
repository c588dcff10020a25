#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A new, empty folder that goes, with all that is in it, when this does.
class TempFolder {
 public:
  TempFolder() : _path(std::filesystem::temp_directory_path() / "rotorwake-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make a temporary folder");
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::string& path() const { return _path; }

 private:
  std::string _path;
};
