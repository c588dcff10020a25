#pragma once

#include <string_view>
#include <vector>

#include "core/data/ShotRecords.h"
#include "runtime/assets/Asset.h"

/// Bullets by shot id.
class Scriptableobject_Shot : public rt::Asset {
 public:
  /// The table that all enemies share.
  static constexpr std::string_view ENEMY_TABLE = "Data/SHOT_DATA_ENEMY";

  static void Describe(rt::Type<Scriptableobject_Shot>& type);

  std::vector<shooting::SHOT> setData;
};
