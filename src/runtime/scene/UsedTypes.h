#pragma once

#include <unordered_set>

#include "runtime/host/Static.h"

namespace rt {

struct TypeInfo;

/// The types of the components that have been on an active object in this world, for tools that want to know
/// what a run has covered.
inline std::unordered_set<const TypeInfo*>& UsedTypes() {
  static auto& types = Static<std::unordered_set<const TypeInfo*>>();
  return types;
}

}  // namespace rt
