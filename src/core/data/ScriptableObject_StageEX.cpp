#include "core/data/ScriptableObject_StageEX.h"

#include "runtime/animation/AnimationController.h"
#include "stage/timeline/BezierCurve.h"

void ScriptableObject_StageEX::SortByTime() {
  std::erase(stageEnemyData, nullptr);
  std::ranges::stable_sort(stageEnemyData, {}, &Stage::StageEnemyDataEX::spawnTime);
}

std::shared_ptr<Stage::EnemyAnimationPattern> ScriptableObject_StageEX::FindPattern(
    std::string_view name) const {
  if (!pattern) return nullptr;
  for (const auto& entry : pattern->list) {
    if (entry && entry->moveCurve && entry->moveCurve->object().name() == name) return entry;
  }
  for (const auto& entry : pattern->list) {
    if (entry && entry->animation && entry->animation->assetName() == name) return entry;
  }
  return nullptr;
}
