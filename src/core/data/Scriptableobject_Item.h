#pragma once

#include <vector>

#include "core/data/ItemRecords.h"
#include "runtime/assets/Asset.h"
#include "runtime/scene/Ref.h"

/// The pickups: one pooled template, dressed by kind.
class Scriptableobject_Item : public rt::Asset {
 public:
  static void Describe(rt::Type<Scriptableobject_Item>& type);

  rt::Ref<rt::Object> prefab;
  std::vector<shooting::ITEM_PARAM> setData;
};
