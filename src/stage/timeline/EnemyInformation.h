#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scene/Object.h"

namespace shooting {
struct SHOT;
}
namespace Stage {
struct EnemyAnimationPattern;
struct StageEnemyDataEX;
struct StageEnemyShot;
}  // namespace Stage
class EnemyParameterMap;
class StageEnemyParameter;
class Scriptableobject_Shot;
class ScriptableObject_StageEnemy;
class ScriptableObject_StageEnemyShot;
class ScriptableObject_StageEX;

/// The enemy schedule of a stage. It loads the data of one part (1 the approach, 2 and 3 the boss fights)
/// and, fed with the stage clock, spawns enemies and orders those of the scene to fire.
class EnemyInformation {
 public:
  static void Describe(rt::Type<EnemyInformation>& type);

  std::vector<rt::Ref<EnemyParameterMap>> mapEnemyList;      ///< Each starts with the part that it names.
  std::vector<rt::Ref<StageEnemyParameter>> stageEnemyList;  ///< The data numbers them from 1.
  bool is2P = false;                                         ///< Read the two-player data.

  void SetEnemyParent(rt::Ref<rt::Transform> parent) { enemyParent = parent; }

  /// Brings the data of every part into the cache, so that no frame of play has to read a file.
  void Preload(std::string_view stageName);
  void StageStart(std::string_view stageName, int phase);
  void Update(float ElapsedTime);
  /// Destroys what it has spawned.
  void StageStop();

 private:
  /// Answers the path of the spawn list.
  std::string LoadPart(std::string_view stageName, int phase);
  void StartSceneEnemies(int phase);
  void EnemySpawn(const std::shared_ptr<Stage::StageEnemyDataEX>& record);
  void OrderFire(const Stage::StageEnemyShot& order) const;

  // Each of these logs an error when it finds nothing.
  std::shared_ptr<Stage::EnemyAnimationPattern> GetEnemyAnimationPattern(std::string_view name) const;
  const shooting::SHOT* ShotRow(int shotID) const;
  rt::Ref<StageEnemyParameter> NumberedEnemy(int enemyID) const;

  rt::Ref<rt::Transform> enemyParent;
  std::shared_ptr<ScriptableObject_StageEX> stageData;
  std::shared_ptr<ScriptableObject_StageEnemy> stageEnemy;
  std::shared_ptr<ScriptableObject_StageEnemyShot> stageEnemyShot;
  std::shared_ptr<Scriptableobject_Shot> enemyShotData;
  bool isStageStart = false;
  std::size_t stageProgress = 0;
  std::size_t stageEnemyShotProgress = 0;
};
