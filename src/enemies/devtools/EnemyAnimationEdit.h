#pragma once

#include <memory>
#include <string>

#include "runtime/scene/Object.h"

class EnemyParameter;
class Scriptableobject_Shot;
class ScriptableObject_StageEX;

/// A developer panel that spawns single records of a schedule, or whole formations with their real timing.
class EnemyAnimationEdit : public rt::Component {
 public:
  static void Describe(rt::Type<EnemyAnimationEdit>& type);

  rt::Ref<rt::Transform> EnemyParent;
  std::string FileID = "SUBMERGENCE_CITY_01";
  std::string EnemyID = "0";
  std::string FormationNum = "0";
  rt::Ref<EnemyParameter> nowEnemy;  ///< The one whose progress the panel shows.

  /// Keeps the current schedule if there is none for `FileID`.
  void LoadFile();
  /// Records count from 0, in the order of their times.
  void Spawn(int index);
  rt::Routine SpawnFormation(int start, int count);

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDrawGui() override;

 private:
  bool TryLoadFile();
  bool HasRecord(int index) const;

  std::shared_ptr<Scriptableobject_Shot> enemyShotData;
  std::shared_ptr<ScriptableObject_StageEX> stageData;
  float seek = 0;
  float elapsedTime = 0;
};

/// Marks an object for the panel's scenes.
class EnemyAnimation : public rt::Component {};
