#pragma once

#include <memory>
#include <vector>

#include "core/data/StageRecords.h"
#include "runtime/assets/Asset.h"

/// The values of the enemies that are placed in a stage's scene.
class ScriptableObject_StageEnemy : public rt::Asset {
 public:
  static void Describe(rt::Type<ScriptableObject_StageEnemy>& type);

  std::vector<std::shared_ptr<Stage::StageEnemy>> stageEnemyData;
};
