#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/data/ScriptableObject_EnemyAnimationPattern.h"
#include "runtime/assets/Asset.h"

/// The spawns of one section of a stage at one difficulty.
class ScriptableObject_StageEX : public rt::Asset {
 public:
  static void Describe(rt::Type<ScriptableObject_StageEX>& type);

  std::vector<std::shared_ptr<Stage::StageEnemyDataEX>> stageEnemyData;
  std::shared_ptr<ScriptableObject_EnemyAnimationPattern> pattern;

  /// Spawns with equal times keep their order.
  void SortByTime();
  /// The first pattern whose path has the name, or else the first whose animation has it; or none.
  std::shared_ptr<Stage::EnemyAnimationPattern> FindPattern(std::string_view name) const;

  void Verify() override;
};
