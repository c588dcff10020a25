#pragma once

#include <functional>
#include <vector>

#include "runtime/scene/Component.h"

// Lists that content fills and then addresses by number.

template <class T>
bool HasIndex(const std::vector<T>& list, int index) {
  return index >= 0 && index < std::ssize(list);
}

/// Logs an error that names `owner` and its field when the index is out of range.
template <class T>
bool RequireIndex(const rt::Component& owner, std::string_view field, const std::vector<T>& list, int index) {
  if (HasIndex(list, index)) return true;
  owner.ReportError(fmt::format("{} has no entry {}", field, index));
  return false;
}

/// The entry; none, with an error, when it is out of range or not set.
template <class T>
rt::Ref<T> RequireEntry(const rt::Component& owner, std::string_view field,
                        const std::vector<rt::Ref<T>>& list, int index) {
  if (!RequireIndex(owner, field, list, index) || !owner.Require(bool(list[index]), field)) return nullptr;
  return list[index];
}

/// Calls a function or member with each entry that is set.
template <class T, class Visit, class... Args>
void ForEachSet(const std::vector<rt::Ref<T>>& list, Visit&& visit, const Args&... args) {
  for (const rt::Ref<T> entry : list) {
    if (entry) std::invoke(visit, *entry, args...);
  }
}
