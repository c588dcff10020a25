/*
 * Registers the item table's holder, so that its data field is known by name.
 */
#include "core/framework/ItemManager.h"

#include "core/data/Scriptableobject_Item.h"

void ItemManager::Describe(rt::Type<ItemManager>& type) { RT_FIELDS(type, data); }
RT_REGISTER(ItemManager);
