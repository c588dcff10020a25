#pragma once

#include <vector>

#include "core/data/ItemRecords.h"
#include "runtime/scene/Object.h"

/// The items that the character on this object leaves when it explodes.
class ObjectItemDrop : public rt::Component {
 public:
  static void Describe(rt::Type<ObjectItemDrop>& type);

  std::vector<shooting::ItemType> dropItems;

  /// From `target` towards the nearer craft.
  void ItemDrop(const rt::Transform& target) const;
  /// From its own place, in no particular direction.
  void ItemDrop() const;
};
