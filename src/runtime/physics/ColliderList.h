#pragma once

#include <cstdint>
#include <vector>

#include "runtime/physics/Collider.h"

namespace rt {

/// The colliders that count, in an order that depends only on the game's course.
class ColliderList {
 public:
  static ColliderList& instance();

  void Add(Collider& collider);

  /// Tells one activation of a collider from every other; later ones have higher numbers.
  static std::uint64_t SerialOf(const Collider& collider) { return collider.serial; }

  /// Calls `visit(Collider&)` for each, and drops those that count no more. A visit runs no hooks.
  template <class Visit>
  void ForEach(Visit visit) {
    std::size_t kept = 0;
    for (const Ref<Collider> entry : colliders) {
      Collider* collider = entry.get();
      if (!collider) continue;
      collider->isListed = collider->isSwitchedOn();
      if (!collider->isListed) continue;
      colliders[kept++] = entry;
      if (collider->isLive()) visit(*collider);
    }
    colliders.resize(kept);
  }

 private:
  std::vector<Ref<Collider>> colliders;
  std::uint64_t activations = 0;
};

}  // namespace rt
