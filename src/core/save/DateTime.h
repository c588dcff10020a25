#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A moment in local time. Its text is that of the culture "en-us", whatever the machine's locale.
struct DateTime {
  double seconds = 0;  ///< Since the start of 1970.

  static DateTime Now();
  /// Reads "month/day/year", with or without "h:mm[:ss]" and "AM" or "PM". None for anything else.
  static std::optional<DateTime> Parse(std::string_view text);

  /// Such as "3/7/2024 9:05:00 PM".
  std::string ToString() const;
};
