/*
 * Runs one part of a stage from its data: enemies spawned by time, fire orders for numbered
 * enemies, and enemies already placed in the scene. StageStart loads the part's lists, starts the
 * scene's enemies and resets two progress counters. Update then moves those counters through the
 * lists as time passes, handling each entry once, until StageStop ends the run and clears the
 * field. Spawned enemies and their paths are taken from the object pool.
 */
#include "stage/timeline/EnemyInformation.h"

#include "core/data/ScriptableObject_StageEX.h"
#include "core/data/ScriptableObject_StageEnemy.h"
#include "core/data/ScriptableObject_StageEnemyShot.h"
#include "core/data/Scriptableobject_Shot.h"
#include "core/framework/Common.h"
#include "core/framework/ObjectPoolManager.h"
#include "enemies/enemies/EnemyParameterMap.h"
#include "enemies/enemies/StageEnemyParameter.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/timeline/BezierCurve.h"

namespace {

constexpr std::string_view SHOT_TABLE = Scriptableobject_Shot::ENEMY_TABLE;
constexpr int PART_COUNT = 3;

}  // namespace

void EnemyInformation::Describe(rt::Type<EnemyInformation>& type) {
  RT_FIELDS(type, mapEnemyList, stageEnemyList, is2P);
}

void EnemyInformation::Preload(std::string_view stageName) {
  for (int phase = 1; phase <= PART_COUNT; ++phase) {
    // Replaces the current lists, so StageStart has to follow before a part can run from its own.
    LoadPart(stageName, phase);
    if (!stageData) continue;
    for (const auto& record : stageData->stageEnemyData) Common::Load(record->templatePath());
  }
}

void EnemyInformation::StageStart(std::string_view stageName, int phase) {
  // The previous part's list goes; the cache alone keeps it.
  stageData.reset();
  const std::string spawnsPath = LoadPart(stageName, phase);
  // The part starts all the same, as the scene's enemies and the fire orders do not need the spawn
  // list.
  if (!stageData) rt::LogError("The spawn list {} is missing", spawnsPath);
  StartSceneEnemies(phase);
  stageProgress = 0;
  stageEnemyShotProgress = 0;
  isStageStart = true;
}

std::string EnemyInformation::LoadPart(std::string_view stageName, int phase) {
  const auto pathOf = [&](std::string_view folder, std::string_view prefix) {
    // Stage X, phase 2, difficulty 0 with is2P set gives Data/Stage2P/STAGE_X_02_01 for the spawn
    // list.
    return fmt::format("Data/{}{}/{}_{}_{:02}_{:02}", folder, is2P ? "2P" : "", prefix, stageName, phase,
                       PlayerInfo::difficulty() + 1);
  };
  const std::string spawnsPath = pathOf("Stage", "STAGE");
  stageData = Common::Load<ScriptableObject_StageEX>(spawnsPath);
  stageEnemy = Common::Load<ScriptableObject_StageEnemy>(pathOf("StageEnemy", "STAGE_ENEMY"));
  stageEnemyShot =
      Common::Load<ScriptableObject_StageEnemyShot>(pathOf("StageEnemyShot", "STAGE_ENEMY_SHOT"));
  // Shared by all parts, so it is loaded once and kept.
  if (!enemyShotData) enemyShotData = Common::Load<Scriptableobject_Shot>(SHOT_TABLE);
  // Update stops at the first record that is not yet due, so an unsorted list would hold back
  // later entries.
  if (stageData) stageData->SortByTime();
  return spawnsPath;
}

void EnemyInformation::StartSceneEnemies(int phase) {
  for (const rt::Ref<EnemyParameterMap> enemy : mapEnemyList) {
    // An enemy in the scene belongs to a single part and stays idle in the others.
    if (!enemy || enemy->PlayPhase() != phase) continue;
    if (const shooting::SHOT* shot = ShotRow(enemy->ShotID())) {
      enemy->Init(*shot);
      enemy->Play();
    }
  }
  if (!stageEnemy) return;
  for (const auto& record : stageEnemy->stageEnemyData) {
    if (const auto enemy = record ? NumberedEnemy(record->enemyID) : nullptr) enemy->Init(*record);
  }
}

void EnemyInformation::Update(float ElapsedTime) {
  // The flag is tested on every turn, so a spawn that stops the stage also stops the rest of the
  // list.
  while (isStageStart && stageData && stageProgress < stageData->stageEnemyData.size()) {
    // This copy of the pointer keeps the record alive even if the list is replaced during the
    // spawn.
    const auto record = stageData->stageEnemyData[stageProgress];
    // A record for 2.0 waits for the first update past 2.0. After a long frame, several can spawn
    // in one call.
    if (ElapsedTime <= record->spawnTime) break;
    // Counted before the spawn, so a record that fails is passed over and not tried again every
    // frame.
    ++stageProgress;
    EnemySpawn(record);
  }
  while (isStageStart && stageEnemyShot && stageEnemyShotProgress < stageEnemyShot->shotData.size()) {
    const auto order = stageEnemyShot->shotData[stageEnemyShotProgress];
    // An empty entry has no time to wait for and is stepped over.
    if (order && ElapsedTime <= order->seekTime) break;
    ++stageEnemyShotProgress;
    if (order) OrderFire(*order);
  }
}

void EnemyInformation::EnemySpawn(const std::shared_ptr<Stage::StageEnemyDataEX>& record) {
  const std::string prefabPath = record->templatePath();
  const rt::Ref<rt::Object> prefab = Common::Load(prefabPath);
  if (!prefab) return rt::LogError("{}: the template {} is missing", stageData->assetPath(), prefabPath);
  const auto pattern = GetEnemyAnimationPattern(record->animationPattern);
  const shooting::SHOT* shot = pattern ? ShotRow(record->shotID) : nullptr;
  // Template, pattern and shot row are all checked before anything is taken from the pool, so a
  // bad record leaves no idle copy behind.
  if (!shot) return;

  const rt::Ref<rt::Object> copy = ObjectPoolManager::GetObject(prefab);
  if (!copy) return;
  // The path is a copy of its own for this enemy; a pattern without a curve gives none.
  const auto path = pattern->moveCurve ? ObjectPoolManager::GetObject(pattern->moveCurve->object()) : nullptr;
  EnemyParameter::Spawn(*copy, enemyParent, record, pattern, *shot,
                        path ? path->Get<BezierCurve>() : nullptr);
}

void EnemyInformation::OrderFire(const Stage::StageEnemyShot& order) const {
  const rt::Ref<StageEnemyParameter> enemy = NumberedEnemy(order.enemyID);
  const rt::Ref<rt::Transform> target = EnemyParameter::GetTargetPlayerTransform();
  if (!enemy || !target) return;
  // An order that comes due while the player is this close is dropped, not postponed.
  if (glm::distance(enemy->transform().position(), target->position()) <= EnemyParameter::MIN_FIRING_DISTANCE)
    return;
  if (const shooting::SHOT* shot = ShotRow(order.shotID)) enemy->Shot(order.shotNum, order.duration, *shot);
}

void EnemyInformation::StageStop() {
  isStageStart = false;
  if (enemyParent) {
    for (const rt::Transform& spawned : enemyParent->children()) spawned.object().Destroy();
  }
  // These are stopped and not destroyed, since a later StageStart goes through the same list.
  for (const rt::Ref<EnemyParameterMap> enemy : mapEnemyList) {
    if (enemy && enemy->IsPlay()) enemy->Stop();
  }
}

std::shared_ptr<Stage::EnemyAnimationPattern> EnemyInformation::GetEnemyAnimationPattern(
    std::string_view name) const {
  // Needs a loaded spawn list; EnemySpawn is reached only while there is one.
  if (auto pattern = stageData->FindPattern(name)) return pattern;
  rt::LogError("{}: there is no pattern {}", stageData->assetPath(), name);
  return nullptr;
}

const shooting::SHOT* EnemyInformation::ShotRow(int shotID) const {
  if (enemyShotData && shotID >= 0 && shotID < std::ssize(enemyShotData->setData))
    return &enemyShotData->setData[shotID];
  rt::LogError("{} has no row {}", SHOT_TABLE, shotID);
  return nullptr;
}

rt::Ref<StageEnemyParameter> EnemyInformation::NumberedEnemy(int enemyID) const {
  // Numbers start at 1: enemy 1 is entry 0. An entry within the list may still be empty, so
  // callers check the result.
  if (enemyID >= 1 && enemyID <= std::ssize(stageEnemyList)) return stageEnemyList[enemyID - 1];
  rt::LogError("The stage's stageEnemyList has no enemy number {}", enemyID);
  return nullptr;
}
