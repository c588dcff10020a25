/*
 * Registers Probe's fields and operations by name, so that YAML can set and call them, and keeps
 * the diary.
 */
#include "Probe.h"

#include <fmt/format.h>

void Probe::Slot::Describe(rt::Type<Slot>& type) { RT_FIELDS(type, place, count); }

void Probe::Describe(rt::Type<Probe>& type) {
  RT_FIELDS(type, number, mood, color, other, prefab, slots, onEvent);
  RT_OPERATIONS(type, Ping, Pong, Add);
}
RT_REGISTER(Probe);

void Probe::Note(const std::string& what) {
  const std::string entry = object().name() + "." + what;
  // Recorded before the action runs, so entries that the action causes come after it.
  diary.push_back(entry);
  if (const auto action = actions.find(entry); action != actions.end()) action->second(*this);
}

std::string TakeDiary() { return fmt::format("{}", fmt::join(std::exchange(Probe::diary, {}), " ")); }
