/*
 * Sorts a section's spawns by time, finds the flight pattern that a spawn names, and logs spawns
 * whose references fail. Verify sorts first, which also removes the null entries that its loop
 * would otherwise dereference.
 */
#include "core/data/ScriptableObject_StageEX.h"

#include "core/data/Scriptableobject_Shot.h"
#include "runtime/animation/AnimationController.h"
#include "stage/timeline/BezierCurve.h"

void ScriptableObject_StageEX::SortByTime() {
  // Nulls go first, because the sort reads spawnTime through each pointer.
  std::erase(stageEnemyData, nullptr);
  std::ranges::stable_sort(stageEnemyData, {}, &Stage::StageEnemyDataEX::spawnTime);
}

std::shared_ptr<Stage::EnemyAnimationPattern> ScriptableObject_StageEX::FindPattern(
    std::string_view name) const {
  if (!pattern) return nullptr;
  for (const auto& entry : pattern->list) {
    if (entry && entry->moveCurve && entry->moveCurve->object().name() == name) return entry;
  }
  // Runs only when no path matched, so a late path match beats an earlier animation match.
  for (const auto& entry : pattern->list) {
    if (entry && entry->animation && entry->animation->assetName() == name) return entry;
  }
  return nullptr;
}

void ScriptableObject_StageEX::Verify() {
  const auto shots = rt::Resources::Load<Scriptableobject_Shot>(Scriptableobject_Shot::ENEMY_TABLE);
  SortByTime();
  for (const auto& record : stageEnemyData) {
    const auto require = [&](bool isSound, std::string_view field) {
      if (!isSound)
        rt::LogError("{}: the {} of the spawn at {} s leads nowhere", assetPath(), field, record->spawnTime);
    };
    require(rt::Resources::LoadTemplate(record->templatePath()) != nullptr, "objectPrefab");
    require(FindPattern(record->animationPattern) != nullptr, "animationPattern");
    // The range test guards the index in the next line.
    const bool hasRow = shots && record->shotID >= 0 && record->shotID < std::ssize(shots->setData);
    require(hasRow && (record->shotParam1 <= 0 || shots->setData[record->shotID].commons.prefab), "shotID");
  }
}
