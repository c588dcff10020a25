#pragma once

#include <string>
#include <string_view>

/// Stored preferences that are written out at once, and whose absence shows as a marker value.
namespace Orlenta::Save {

inline constexpr int DEF_NUM = -123456;
inline constexpr std::string_view DEF_STRING = "DEF_STRING";

bool SearchKey(std::string_view key);
/// Answers whether the key existed.
bool DeleteKey(std::string_view key);
void DeleteAll();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

int GetInt(std::string_view key);
float GetFloat(std::string_view key);
std::string GetString(std::string_view key);

}  // namespace Orlenta::Save
