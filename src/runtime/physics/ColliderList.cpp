/*
 * Keeps one shared list of activated colliders and gives each activation a new number.
 */
#include "runtime/physics/ColliderList.h"

#include <utility>

namespace rt {

ColliderList& ColliderList::instance() {
  static ColliderList& list = Static<ColliderList>();
  return list;
}

void ColliderList::Add(Collider& collider) {
  collider.serial = ++activations;
  // A collider that is still listed keeps its old place.
  if (!std::exchange(collider.isListed, true)) colliders.emplace_back(collider);
}

}  // namespace rt
