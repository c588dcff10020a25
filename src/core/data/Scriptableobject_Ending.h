#pragma once

#include <vector>

#include "core/data/GameRecords.h"
#include "runtime/assets/Asset.h"

/// The bosses that the ending shows, by stage.
class Scriptableobject_Ending : public rt::Asset {
 public:
  static void Describe(rt::Type<Scriptableobject_Ending>& type);

  std::vector<shooting::ENDING> setData;
};
