#pragma once

#include <string>
#include <string_view>

/// Texts and numbers by key that outlast the process. Changes are written at the end of their frame.
/// A key that is absent, or holds another kind of value, reads as the fallback.
namespace rt::Preferences {

inline constexpr std::string_view FILE_NAME = "preferences.json";

bool Has(std::string_view key);

std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);

void Delete(std::string_view key);
void DeleteAll();

/// Writes any changes now. A failure is logged once and tried again later.
void Save();

/// For the world, at its start. A file that cannot be read is set aside under another name.
void Load();
/// For the world, at the end of each frame.
void SaveIfDue();

}  // namespace rt::Preferences
