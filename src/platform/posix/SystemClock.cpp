/*
 * Answers the runtime's questions about time from the standard clocks and the C library's local
 * time, and seeds a number generator from the wall clock at construction.
 */
#include "platform/posix/SystemClock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

template <class Clock>
double SecondsOf() {
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : seeds(std::chrono::system_clock::now().time_since_epoch().count()) {}

double SystemClock::UnixSeconds() { return SecondsOf<std::chrono::system_clock>(); }

int SystemClock::UtcOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // A failed conversion counts as no offset.
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

double SystemClock::SteadySeconds() { return SecondsOf<std::chrono::steady_clock>(); }

}  // namespace platform
