#pragma once

#include <optional>
#include <string>
#include <vector>

/// Turns a list of items into one stored preference and back: joined by apostrophes, as UTF-16LE, each byte
/// mixed with the record key, in Base64.
namespace SaveData {

enum class LocalSaveType { UserData, Other };

/// False, and the stored value stays, when the items join to nothing or one of them holds an apostrophe.
bool writeFile(LocalSaveType type, const std::vector<std::string>& items);
/// At least one item; none when nothing readable is stored.
std::optional<std::vector<std::string>> readFile(LocalSaveType type);
void deleteFile(LocalSaveType type);
/// Copies whatever is stored to a second key, where a damaged record can still be rescued by hand.
void keepDamagedFile(LocalSaveType type);

}  // namespace SaveData
