#pragma once

#include <memory>

#include "core/framework/Singleton.h"

class Scriptableobject_Item;

/// Holds the item table.
class ItemManager : public Orlenta::Singleton<ItemManager> {
 public:
  static void Describe(rt::Type<ItemManager>& type);

  std::shared_ptr<Scriptableobject_Item> data;

  /// None without a manager.
  static std::shared_ptr<Scriptableobject_Item> itemData() { return Instance ? Instance->data : nullptr; }
};
