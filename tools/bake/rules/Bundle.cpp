#include "bake/rules/Bundle.h"

#include <zip.h>

#include <ctime>
#include <memory>
#include <stdexcept>

#include "bake/Files.h"

namespace bake {

namespace {

constexpr uint32_t PLAIN_FILE_MODE = 0100644u << 16;

/// Zip dates are local, so a fixed local date reads the same in every time zone.
std::time_t FixedDate() {
  std::tm date{};
  date.tm_year = 100;
  date.tm_mday = 1;
  date.tm_isdst = -1;
  return std::mktime(&date);
}

bool AddEntry(zip_t* archive, const std::string& name, const std::string& file) {
  zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
  const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  return zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
         zip_file_set_mtime(archive, index, FixedDate(), 0) == 0 &&
         zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, PLAIN_FILE_MODE) == 0;
}

}  // namespace

std::string BundlePath(const std::string& name) { return "tempdata/Android/" + name + ".vornex3d"; }

void WriteBundle(const std::string& path, const std::map<std::string, std::string>& files) {
  // libzip writes no archive without entries, so we start from an empty one: just the end record.
  WriteFile(path, std::string("PK\5\6") + std::string(18, '\0'));
  if (files.empty()) return;

  std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), 0, nullptr), zip_discard);
  if (!archive) throw std::runtime_error("cannot open " + path);
  for (const auto& [name, file] : files) {
    if (!AddEntry(archive.get(), name, file))
      throw std::runtime_error(name + ": " + zip_strerror(archive.get()));
  }
  if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
  static_cast<void>(archive.release());  // Closing has freed it.
}

}  // namespace bake
