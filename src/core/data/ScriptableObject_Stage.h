/*
 * Keeps the older schedule's spawns as shared records in an asset, with the list as its one field.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/data/StageRecords.h"
#include "runtime/assets/Asset.h"

/// A schedule in the older form.
class ScriptableObject_Stage : public rt::Asset {
 public:
  static void Describe(rt::Type<ScriptableObject_Stage>& type);

  std::vector<std::shared_ptr<Stage::StageEnemyData>> stageEnemyData;
};
