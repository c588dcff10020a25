#pragma once

#include <span>
#include <vector>

#include "runtime/scene/Ref.h"

namespace rt {

/// The live components of one kind, in the order of activation.
template <class T>
class LiveList {
 public:
  void Add(T& component) {
    Remove(component);
    members.emplace_back(component);
  }
  void Remove(T& component) { std::erase(members, Ref<T>(component)); }

  /// Drops those that are being destroyed.
  std::span<const Ref<T>> All() {
    std::erase_if(members, [](Ref<T> member) { return !member || !member->isLive(); });
    return members;
  }

 private:
  std::vector<Ref<T>> members;
};

}  // namespace rt
