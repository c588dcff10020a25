/*
 * Turns text into an enumerator's value by walking a table of names whose first entry stands for
 * -1, and lists the valid names when nothing matches.
 */
#include "runtime/assets/EnumNames.h"

#include <stdexcept>
#include <string>

#include <fmt/core.h>

#include "runtime/host/Strings.h"

namespace rt {

int detail::ParseEnumerator(std::span<const std::string_view> names, std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  std::string choices;
  int value = FIRST_ENUMERATOR;
  for (const std::string_view name : names) {
    // An empty name marks a value without an enumerator, so its number is refused too. "1" can
    // match only at the third entry, where value has gone from -1 to 1.
    if (!name.empty() && (name == text || value == number)) return value;
    ++value;
  }
  for (const std::string_view name : names) {
    if (!name.empty()) choices += fmt::format(" {}", name);
  }
  throw std::invalid_argument(fmt::format("\"{}\" is none of:{}", text, choices));
}

}  // namespace rt
