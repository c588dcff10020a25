/*
 * Holds the flight patterns as shared records; their order matters, since a search by name takes
 * the first match.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/data/StageRecords.h"
#include "runtime/assets/Asset.h"

/// The paths that enemies fly.
class ScriptableObject_EnemyAnimationPattern : public rt::Asset {
 public:
  static void Describe(rt::Type<ScriptableObject_EnemyAnimationPattern>& type);

  std::vector<std::shared_ptr<Stage::EnemyAnimationPattern>> list;
};
