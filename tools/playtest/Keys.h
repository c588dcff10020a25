#pragma once

#include <span>
#include <string>
#include <string_view>

namespace playtest {

/// A number about the running game that scripts can test. Flags are 0 or 1, enumerations their numbers.
/// Reading one changes nothing, is quick, and works on any screen.
struct Key {
  std::string_view name;
  double (*read)();
};

std::span<const Key> AllKeys();
/// Throws Failure for an unknown name.
double ReadKey(std::string_view name);
/// Every key with its value, as one line of JSON.
std::string KeysAsJson();

}  // namespace playtest
