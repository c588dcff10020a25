#pragma once

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace rt {
namespace detail {

/// What follows the last "::" of the template argument in a __PRETTY_FUNCTION__ text.
constexpr std::string_view LastNameIn(std::string_view signature) {
  signature.remove_suffix(1);
  return signature.substr(signature.find_last_of(": )") + 1);
}

template <class T>
constexpr auto TypeName() {
  return LastNameIn(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto EnumeratorName() {
  const std::string_view name = LastNameIn(__PRETTY_FUNCTION__);
  const bool isNumber = name[0] == '-' || (name[0] >= '0' && name[0] <= '9');
  return isNumber ? std::string_view() : name;
}

inline constexpr int FIRST_ENUMERATOR = -1;
inline constexpr int ENUMERATOR_COUNT = 48;

template <class E>
inline constexpr auto ENUM_NAMES = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array{EnumeratorName<static_cast<E>(I + FIRST_ENUMERATOR)>()...};
}
(std::make_integer_sequence<int, ENUMERATOR_COUNT>());

/// The value that `text` names or is the number of. Throws std::invalid_argument when there is none.
int ParseEnumerator(std::span<const std::string_view> names, std::string_view text);

}  // namespace detail

/// The name of an enumerator from -1 to 46, as the compiler knows it; empty for any other value.
template <class E>
constexpr std::string_view NameOf(E value) {
  const auto index = static_cast<std::size_t>(static_cast<long long>(value) - detail::FIRST_ENUMERATOR);
  return index < detail::ENUM_NAMES<E>.size() ? detail::ENUM_NAMES<E>[index] : std::string_view();
}

}  // namespace rt
