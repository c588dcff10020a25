/*
 * Passes typed reads and writes on to the host's preferences, saving after each value that is set.
 */
#include "core/framework/Save.h"

#include "runtime/host/Preferences.h"

namespace Orlenta::Save {

bool SearchKey(std::string_view key) { return rt::Preferences::Has(key); }

bool DeleteKey(std::string_view key) {
  // Checked first, because the answer tells whether there was anything to delete.
  if (!SearchKey(key)) return false;
  rt::Preferences::Delete(key);
  return true;
}

void DeleteAll() { rt::Preferences::DeleteAll(); }

void SetInt(std::string_view key, int value) {
  rt::Preferences::SetInt(key, value);
  rt::Preferences::Save();
}

void SetFloat(std::string_view key, float value) {
  rt::Preferences::SetFloat(key, value);
  rt::Preferences::Save();
}

void SetString(std::string_view key, std::string_view value) {
  rt::Preferences::SetString(key, value);
  rt::Preferences::Save();
}

// A stored value equal to the marker looks like a missing key; only SearchKey tells them apart.
// The marker -123456 is also exact as a float, so GetFloat's answer can be compared with it.
int GetInt(std::string_view key) { return rt::Preferences::GetInt(key, DEF_NUM); }
float GetFloat(std::string_view key) { return rt::Preferences::GetFloat(key, DEF_NUM); }
std::string GetString(std::string_view key) { return rt::Preferences::GetString(key, DEF_STRING); }

}  // namespace Orlenta::Save
