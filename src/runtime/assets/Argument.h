#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/assets/EnumNames.h"
#include "runtime/math/Math.h"

namespace rt {

/// The one value that content may pass to an operation. It becomes whatever the operation takes.
class Argument {
 public:
  Argument() = default;
  explicit Argument(std::string_view text);
  explicit Argument(double number) : _number(number) {}

  bool empty() const { return _text.empty() && !_number; }
  const std::string& text() const { return _text; }

  /// Throws std::invalid_argument when the value is no T.
  template <class T>
  decltype(auto) As() const {
    if constexpr (std::is_same_v<T, bool>) {
      return number() != 0;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(detail::ParseEnumerator(detail::ENUM_NAMES<T>, _text));
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<T>(ToInt(number()));
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(number());
    } else {
      return (_text);
    }
  }

 private:
  double number() const;

  std::string _text;
  std::optional<double> _number;
};

}  // namespace rt
