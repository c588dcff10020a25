#pragma once

#include <memory>
#include <vector>

#include "core/data/ScriptableObject_EnemyAnimationPattern.h"
#include "runtime/assets/Asset.h"

/// The spawns of one section of a stage at one difficulty.
class ScriptableObject_StageEX : public rt::Asset {
 public:
  static void Describe(rt::Type<ScriptableObject_StageEX>& type);

  std::vector<std::shared_ptr<Stage::StageEnemyDataEX>> stageEnemyData;
  std::shared_ptr<ScriptableObject_EnemyAnimationPattern> pattern;
};
