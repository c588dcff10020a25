/*
 * Hands each log line to the registered callbacks in the order of their registration, under one
 * lock that adding and removing a listener also take.
 */
#include "runtime/host/Log.h"

#include <mutex>
#include <vector>

namespace rt {
namespace {

struct Audience {
  std::recursive_mutex lock;
  std::vector<const LogListener::Callback*> callbacks;
};

Audience& audience() {
  static Audience audience;
  return audience;
}

}  // namespace

void Log(LogLevel level, std::string_view text) {
  const std::scoped_lock guard(audience().lock);
  // Goes by index, since a callback may add a listener, and the vector may then move.
  for (size_t i = 0; i < audience().callbacks.size(); ++i) (*audience().callbacks[i])(level, text);
}

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
  const std::scoped_lock guard(audience().lock);
  audience().callbacks.push_back(&this->callback);
}

LogListener::~LogListener() {
  const std::scoped_lock guard(audience().lock);
  std::erase(audience().callbacks, &callback);
}

}  // namespace rt
