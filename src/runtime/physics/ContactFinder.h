#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/physics/Collider.h"
#include "runtime/scene/Layers.h"

namespace rt {

/// Two colliders that touch; the one activated earlier comes first.
struct Contact {
  struct Side {
    Ref<Collider> collider;
    std::uint64_t serial = 0;
  };

  Side first;
  Side second;

  /// Neither of two contacts comes first when they are between the same two activations.
  struct Order {
    bool operator()(const Contact& a, const Contact& b) const {
      return std::pair(a.first.serial, a.second.serial) < std::pair(b.first.serial, b.second.serial);
    }
  };
};

/// Finds every pair of colliders that touch, on layers that meet. It keeps its lists from step to step, so it
/// allocates only while the scene grows.
class ContactFinder {
 public:
  /// Fills `contacts`, sorted by `Contact::Order`.
  void Find(std::vector<Contact>& contacts);

 private:
  /// The colliders of one layer. The three lists run side by side once it is measured.
  struct Group {
    std::vector<Collider*> colliders;
    std::vector<shapes::Shape> shapes;
    std::vector<shapes::Bounds> bounds;
    shapes::Bounds extent;
    bool isMeasured = false;

    void Measure();
  };

  static void FindBetween(Group& few, Group& many, std::vector<Contact>& contacts);

  std::array<Group, Layers::COUNT> groups;
};

}  // namespace rt
