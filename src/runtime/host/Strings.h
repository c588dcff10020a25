#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text helpers that never depend on the machine's locale.
namespace rt {

/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces: "a,,b" has three, and "" has one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The whole text as a number, with an optional sign and white space around it; none if it is not one or
/// does not fit. Infinity and NaN are not numbers here.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace rt
