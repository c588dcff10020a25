/*
 * Holds a list of items and hands it to ObjectItem for scattering, either aimed from a given
 * transform or from its own position with a zero direction.
 */
#include "stage/objects/ObjectItemDrop.h"

#include "stage/objects/ObjectItem.h"

void ObjectItemDrop::Describe(rt::Type<ObjectItemDrop>& type) {
  RT_FIELDS(type, dropItems);
  type.Operation(
      "ItemDrop", +[](ObjectItemDrop& drop) { drop.ItemDrop(); });
}
RT_REGISTER(ObjectItemDrop);

void ObjectItemDrop::ItemDrop(const rt::Transform& target) const { ObjectItem::Scatter(dropItems, target); }

void ObjectItemDrop::ItemDrop() const {
  ObjectItem::CreateItemObject(dropItems, transform().position(), rt::ZERO);
}
