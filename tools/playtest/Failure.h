#pragma once

#include <stdexcept>

#include <fmt/core.h>

namespace playtest {

/// Ends a run short of its goal.
class Failure : public std::runtime_error {
 public:
  template <class... Args>
  explicit Failure(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

}  // namespace playtest
