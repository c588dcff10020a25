#include "playtest/Keys.h"

#include "playtest/Failure.h"
#include "runtime/scene/Scenes.h"

namespace playtest {
namespace {

constexpr Key KEYS[] = {
    {"timeScale", []() -> double { return rt::Time::scale(); }},
    {"scenes", []() -> double { return rt::Scenes::count(); }},
    {"objects", []() -> double { return rt::Scenes::objectCount(); }},
};

}  // namespace

std::span<const Key> AllKeys() { return KEYS; }

double ReadKey(std::string_view name) {
  for (const Key& key : KEYS) {
    if (key.name == name) return key.read();
  }
  throw Failure("there is no key {}", name);
}

std::string KeysAsJson() {
  std::string members;
  for (const Key& key : KEYS) {
    const double value = key.read();
    members += fmt::format("{}\"{}\":", members.empty() ? "" : ",", key.name);
    members += std::isfinite(value) ? fmt::format("{:.10g}", value) : "null";
  }
  return '{' + members + '}';
}

}  // namespace playtest
