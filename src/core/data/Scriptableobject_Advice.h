#pragma once

#include <vector>

#include "core/data/GameRecords.h"
#include "runtime/assets/Asset.h"

/// The hints of the game-over page.
class Scriptableobject_Advice : public rt::Asset {
 public:
  static void Describe(rt::Type<Scriptableobject_Advice>& type);

  std::vector<shooting::ADVICE> setData;
};
