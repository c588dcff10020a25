/*
 * Keeps a list of strings as one text in the preferences. writeFile joins, mixes and encodes, and
 * readFile undoes these steps in reverse order. The number and meaning of the items are left to
 * the caller to check.
 */
#include "core/save/SaveData.h"

#include "runtime/assets/Encoding.h"
#include "runtime/host/BuildSettings.h"
#include "runtime/host/Preferences.h"
#include "runtime/host/Strings.h"

namespace SaveData {
namespace {

constexpr std::string_view RECORD_KEY = "Preservation";
constexpr std::string_view DAMAGED_RECORD_KEY = "Preservation.damaged";
constexpr char SEPARATOR = '\'';

// Both types share one key, so writing one replaces the other.
bool HasKey(LocalSaveType type) { return type == LocalSaveType::UserData || type == LocalSaveType::Other; }

std::string StoredText(LocalSaveType type) {
  return HasKey(type) ? rt::Preferences::GetString(RECORD_KEY) : "";
}

/// Mixing twice gives the bytes back.
std::string Mixed(std::string bytes) {
  // The two complements cancel, as do the two XORs. With a key of 0x0F, 0x41 becomes 0xB1 and then
  // 0x41 again.
  for (char& byte : bytes) byte = static_cast<char>(~(byte ^ rt::buildSettings().recordKey));
  return bytes;
}

}  // namespace

bool writeFile(LocalSaveType type, const std::vector<std::string>& items) {
  std::string joined;
  for (const std::string& item : items) {
    // It would come back as two items, and the whole record would count as damaged.
    if (item.find(SEPARATOR) != std::string::npos) return false;
    // Comparing addresses, not testing `joined` for emptiness, keeps an empty first item: "" and
    // "a" join to 'a with its leading separator.
    if (&item != &items.front()) joined += SEPARATOR;
    joined += item;
  }
  if (!HasKey(type) || joined.empty()) return false;
  rt::Preferences::SetString(RECORD_KEY, rt::ToBase64(Mixed(rt::ToUtf16Le(joined))));
  return true;
}

std::optional<std::vector<std::string>> readFile(LocalSaveType type) {
  const std::optional<std::string> bytes = rt::FromBase64(StoredText(type));
  if (!bytes || bytes->empty()) return std::nullopt;
  const std::string joined = rt::FromUtf16Le(Mixed(*bytes));
  // The pieces point into `joined`, which ends with this function, hence the copies.
  const std::vector<std::string_view> items = rt::Split(joined, SEPARATOR);
  return std::vector<std::string>(items.begin(), items.end());
}

void deleteFile(LocalSaveType type) {
  if (HasKey(type)) rt::Preferences::Delete(RECORD_KEY);
}

void keepDamagedFile(LocalSaveType type) {
  const std::string text = StoredText(type);
  // The text is copied undecoded, so it is kept even if it is no valid Base64. An empty one does
  // not replace an earlier copy.
  if (!text.empty()) rt::Preferences::SetString(DAMAGED_RECORD_KEY, text);
}

}  // namespace SaveData
