#pragma once

#include <vector>

#include "core/data/ShotRecords.h"
#include "runtime/assets/Asset.h"

/// Bullets by shot id.
class Scriptableobject_Shot : public rt::Asset {
 public:
  static void Describe(rt::Type<Scriptableobject_Shot>& type);

  std::vector<shooting::SHOT> setData;
};
