/*
 * Converts between a count of local-time seconds and en-us date text. Parse cuts its input at the
 * first space and reads the date and the time of day separately, and both must succeed. ToString
 * writes text that Parse reads back to the same whole second, for years 1 to 9999.
 */
#include "core/save/DateTime.h"

#include <chrono>
#include <cmath>
#include <vector>

#include <fmt/core.h>

#include "runtime/host/ClockPort.h"
#include "runtime/host/Ports.h"
#include "runtime/host/Strings.h"

namespace {

namespace chrono = std::chrono;

constexpr int LAST_YEAR = 9999;
constexpr int NOON = 12;

/// The numbers between the separators; empty unless each is one to four digits.
std::vector<int> NumbersIn(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string_view piece : rt::Split(text, separator)) {
    // Four digits at most keep the number well inside an int; signs and inner spaces are refused
    // too.
    if (piece.empty() || piece.size() > 4 || piece.find_first_not_of("0123456789") != piece.npos) return {};
    numbers.push_back(*rt::ParseInt(piece));
  }
  return numbers;
}

std::optional<chrono::sys_days> ParseDate(std::string_view text) {
  const std::vector<int> numbers = NumbersIn(text, '/');
  if (numbers.size() != 3) return std::nullopt;
  const int month = numbers[0], day = numbers[1], year = numbers[2];
  // The upper bounds come before the chrono types, which hold a month or day in a small unsigned
  // type. A zero month or day, or 2/30/2024, gets past this line and is refused by ok().
  if (month > 12 || day > 31 || year < 1 || year > LAST_YEAR) return std::nullopt;
  const chrono::year_month_day date = chrono::year(year) / month / day;
  return date.ok() ? std::optional<chrono::sys_days>(date) : std::nullopt;
}

std::optional<chrono::seconds> ParseTimeOfDay(std::string_view text) {
  if (text.empty()) return chrono::seconds(0);

  const std::string upper = rt::ToUpper(text);
  const bool isAm = upper.ends_with("AM");
  const bool isPm = upper.ends_with("PM");
  if (isAm || isPm) text.remove_suffix(2);

  std::vector<int> numbers = NumbersIn(rt::Trim(text), ':');
  if (numbers.size() == 2) numbers.push_back(0);
  if (numbers.size() != 3) return std::nullopt;
  int hour = numbers[0];
  const int minute = numbers[1], second = numbers[2];
  // With "AM" the hour may be 0 to 12, so the "00:00:00 AM" of the record's default times is
  // accepted.
  if (hour > (isAm ? NOON : 23) || minute > 59 || second > 59) return std::nullopt;
  // 12 AM becomes 0, 12 PM stays 12 and 9 PM becomes 21.
  if (isAm || isPm) hour = hour % NOON + (isPm ? NOON : 0);
  return chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace

DateTime DateTime::Now() {
  rt::ClockPort& clock = *rt::ports().clock;
  return {clock.UnixSeconds() + clock.UtcOffsetSeconds()};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  text = rt::Trim(text);
  // Without a space, find gives npos and the whole text is the date; the time is then empty and
  // means midnight.
  const std::string_view dateText = text.substr(0, text.find(' '));
  const auto date = ParseDate(dateText);
  const auto time = ParseTimeOfDay(rt::Trim(text.substr(dateText.size())));
  if (!date || !time) return std::nullopt;
  return DateTime{static_cast<double>((*date + *time).time_since_epoch().count())};
}

std::string DateTime::ToString() const {
  // Rounding down also holds before 1970: -0.5 becomes -1, which is 11:59:59 PM on 12/31/1969.
  const chrono::sys_seconds moment(chrono::seconds(std::llround(std::floor(seconds))));
  const chrono::sys_days day = chrono::floor<chrono::days>(moment);
  const chrono::year_month_day date(day);
  const chrono::hh_mm_ss time(moment - day);
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", static_cast<unsigned>(date.month()),
                     static_cast<unsigned>(date.day()), static_cast<int>(date.year()),
                     chrono::make12(time.hours()).count(), time.minutes().count(), time.seconds().count(),
                     chrono::is_pm(time.hours()) ? "PM" : "AM");
}
