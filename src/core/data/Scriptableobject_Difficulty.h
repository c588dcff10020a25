/*
 * Holds the difficulty records as one list, the only field of the asset.
 */
#pragma once

#include <vector>

#include "core/data/GameRecords.h"
#include "runtime/assets/Asset.h"

/// The names of the difficulties.
class Scriptableobject_Difficulty : public rt::Asset {
 public:
  static void Describe(rt::Type<Scriptableobject_Difficulty>& type);

  std::vector<shooting::DIFFICULTY> setData;
};
