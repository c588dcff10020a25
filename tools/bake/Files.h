#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces the file in one step, making its folder. A file that already holds the bytes is left alone.
void WriteFile(const std::string& path, std::string_view bytes);

/// Tells contents apart; a missing file counts as 0.
uint64_t Hash(const std::optional<std::string>& bytes);

/// The pieces between any of the separators, without empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

/// Appends values as they lie in memory, which is the little-endian order of the formats we write.
template <class... T>
void AppendBytes(std::string& bytes, const T&... values) {
  (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

}  // namespace bake
