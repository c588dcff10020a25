/*
 * Reads and writes whole files and cuts text into pieces, for the baker, its jobs and its ledger.
 */
#include "bake/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace bake {

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::string& path, std::string_view bytes) {
  // A missing file never equals the bytes, so an empty output is still created.
  if (ReadFile(path) == bytes) return;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const std::string partial = path + ".partial";
  std::ofstream file(partial, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so a write that fails late is caught before the rename replaces
  // the good file.
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path);
  std::filesystem::rename(partial, path);
}

// Hashes are kept between runs; if std::hash ever gave other values, sources would merely be baked
// again.
uint64_t Hash(const std::optional<std::string>& bytes) {
  return bytes ? std::hash<std::string>()(*bytes) : 0;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  for (size_t start = 0; start < text.size();) {
    // With no separator left, the piece runs to the end.
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace bake
