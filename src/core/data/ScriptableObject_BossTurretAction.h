#pragma once

#include <vector>

#include "core/data/ActionRecords.h"
#include "runtime/assets/Asset.h"

/// A boss's attack scripts, by action id.
class ScriptableObject_BossTurretAction : public rt::Asset {
 public:
  static void Describe(rt::Type<ScriptableObject_BossTurretAction>& type);

  std::vector<shooting::ActionList> actionList;
};
