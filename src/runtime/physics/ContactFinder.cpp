/*
 * Sorts the live colliders into one group per layer, then tests each pair of layers that may meet.
 * A group is measured at most once in a `Find`, when a pair first needs it, so layers that meet
 * nothing cost no shapes. Candidates pass a sieve, then their bounds, then the exact shape test,
 * from cheap to dear.
 */
#include "runtime/physics/ContactFinder.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "runtime/physics/BoundsSieve.h"
#include "runtime/physics/ColliderList.h"
#include "runtime/physics/PhysicsSettings.h"
#include "runtime/scene/Object.h"
#include "runtime/scene/Prefetch.h"

namespace rt {
namespace {

// The lower serial goes first, so a pair gives the same key whichever side was found first. The
// search among the earlier contacts depends on that.
Contact ContactOf(Collider& a, Collider& b) {
  Contact contact{{a, ColliderList::SerialOf(a)}, {b, ColliderList::SerialOf(b)}};
  if (contact.second.serial < contact.first.serial) std::swap(contact.first, contact.second);
  return contact;
}

}  // namespace

void ContactFinder::Find(std::vector<Contact>& contacts) {
  for (Group& group : groups) {
    group.colliders.clear();
    group.isMeasured = false;
  }
  ColliderList::instance().ForEach(
      [&](Collider& collider) { groups[collider.object().layer()].colliders.push_back(&collider); });

  contacts.clear();
  const LayerMatrix& matrix = PhysicsSettings::current().meets;
  for (int a = 0; a < Layers::COUNT; ++a) {
    // `b` starts at `a`, so each pair of layers comes up once and a layer is also tried against
    // itself.
    for (int b = a; b < Layers::COUNT && !groups[a].colliders.empty(); ++b) {
      if (groups[b].colliders.empty() || !matrix.Meet(a, b)) continue;
      const bool aIsSmaller = groups[a].colliders.size() < groups[b].colliders.size();
      FindBetween(groups[aIsSmaller ? a : b], groups[aIsSmaller ? b : a], contacts);
    }
  }
  std::ranges::sort(contacts, Contact::Order());
}

/// Also drops the colliders that have no shape, or no measurable one.
void ContactFinder::Group::Measure() {
  if (std::exchange(isMeasured, true)) return;
  constexpr float LARGEST = std::numeric_limits<float>::max();
  // The extent starts inside out, so the first bounds replace it. With no shapes it stays so and
  // overlaps nothing.
  extent = {Vec3(LARGEST), Vec3(-LARGEST)};
  shapes.clear();
  bounds.clear();
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    PrefetchAhead(colliders, i);
    Collider* collider = colliders[i];
    const auto shape = collider->WorldShape();
    if (!shape) continue;
    const shapes::Bounds around = shapes::BoundsOf(*shape);
    if (!around.isMeasurable()) continue;
    // `shapes.size()` is never above `i`, so this overwrites only entries already read and keeps
    // the three lists in step.
    colliders[shapes.size()] = collider;
    shapes.push_back(*shape);
    bounds.push_back(around);
    extent = {glm::min(extent.min, around.min), glm::max(extent.max, around.max)};
  }
  colliders.resize(shapes.size());
}

void ContactFinder::FindBetween(Group& few, Group& many, std::vector<Contact>& contacts) {
  few.Measure();
  many.Measure();
  if (!few.extent.Overlaps(many.extent)) return;
  const shapes::Bounds shared{glm::max(few.extent.min, many.extent.min),
                              glm::min(few.extent.max, many.extent.max)};
  const bool isOneGroup = &few == &many;

  for (std::size_t start = 0; start < few.bounds.size(); start += BoundsSieve::CAPACITY) {
    const std::size_t count = std::min(BoundsSieve::CAPACITY, few.bounds.size() - start);
    const BoundsSieve sieve(std::span(few.bounds).subspan(start, count), shared);
    for (std::size_t m = 0; m < many.bounds.size(); ++m) {
      // Each set bit stands for one collider of `few`; `found & (found - 1)` clears the lowest.
      // Bits 0110 give 1, then 2.
      for (auto found = sieve.Candidates(many.bounds[m]); found != 0; found &= found - 1) {
        const std::size_t f = start + std::countr_zero(found);
        // Within one group each pair would turn up twice, and each collider with itself. Only `f`
        // below `m` counts, and since bits come in rising order the rest can be skipped.
        if (isOneGroup && f >= m) break;
        if (few.bounds[f].Overlaps(many.bounds[m]) && shapes::Touch(few.shapes[f], many.shapes[m])) {
          contacts.push_back(ContactOf(*few.colliders[f], *many.colliders[m]));
        }
      }
    }
  }
}

}  // namespace rt
