#pragma once

#include <memory>
#include <vector>

#include "core/data/StageRecords.h"
#include "runtime/assets/Asset.h"

/// The fire orders of the enemies that are placed in a stage's scene.
class ScriptableObject_StageEnemyShot : public rt::Asset {
 public:
  static void Describe(rt::Type<ScriptableObject_StageEnemyShot>& type);

  std::vector<std::shared_ptr<Stage::StageEnemyShot>> shotData;
};
