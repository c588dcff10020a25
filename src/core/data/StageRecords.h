#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/ItemRecords.h"
#include "runtime/math/Curve.h"
#include "runtime/math/Math.h"
#include "runtime/scene/Ref.h"

class BezierCurve;

namespace Stage {

inline constexpr int DEFAULT_EXPLOSION_EFFECT = 20;
inline constexpr int DEFAULT_FRAGMENTS_EFFECT = 3;

/// One spawn of a stage's schedule.
struct StageEnemyDataEX {
  static void Describe(rt::Type<StageEnemyDataEX>& type);

  float spawnTime = 0;       ///< On the stage clock.
  std::string objectPrefab;  ///< The name of the enemy's template.
  rt::Vec3 offset;
  std::string animationPattern;
  bool lookAtFront = false;
  std::vector<std::string> animationParameter;  ///< Numbers whose meaning is up to the kind of enemy.
  float moveTime = 0;
  int shotID = 0;
  float shotParam1 = 0;
  float shotParam2 = 0;
  float shotTime = 0;
  float life = 1;
  int explosionEffectID = DEFAULT_EXPLOSION_EFFECT;
  int fragmentsEffectID = DEFAULT_FRAGMENTS_EFFECT;
  bool isBoss = false;
  int score = 0;
  int dropPowerUp = 0;
  int dropEnergyS = 0;
  int dropEnergyL = 0;

  std::string templatePath() const { return "Prefab/Enemy/" + objectPrefab; }
  /// Power-ups, then large energy, then small.
  std::vector<shooting::ItemType> dropItem() const;
};

/// The values of an enemy that is placed in the stage's scene.
struct StageEnemy {
  static void Describe(rt::Type<StageEnemy>& type);

  int enemyID = 0;
  int score = 0;
  float life = 1;
  int explosionEffectID = DEFAULT_EXPLOSION_EFFECT;
  int fragmentsEffectID = DEFAULT_FRAGMENTS_EFFECT;
  int dropPowerUp = 0;
  int dropEnergyS = 0;
  int dropEnergyL = 0;

  /// Power-ups, then large energy, then small.
  std::vector<shooting::ItemType> dropItem() const;
};

/// A timed order to fire, for a placed enemy.
struct StageEnemyShot {
  static void Describe(rt::Type<StageEnemyShot>& type);

  int enemyID = 0;
  int shotID = 0;
  int shotNum = 0;
  float duration = 0;
  float seekTime = 0;  ///< On the stage clock.
  int phase = 1;
};

/// A path with the pace, turning and animation that go with it.
struct EnemyAnimationPattern {
  static void Describe(rt::Type<EnemyAnimationPattern>& type);

  rt::Ref<BezierCurve> moveCurve;  ///< A template.
  std::shared_ptr<rt::AnimationController> animation;
  rt::Curve speedCurve;
  rt::Curve rotationCurve;
};

/// One spawn in the older form of the schedule.
struct StageEnemyData {
  static void Describe(rt::Type<StageEnemyData>& type);

  float spawnTime = 0;
  rt::Ref<rt::Object> objectPrefab;
  rt::Vec3 offset;
  rt::Ref<BezierCurve> moveCurve;  ///< A template.
  std::shared_ptr<rt::AnimationController> animation;
  rt::Curve speedCurve;
  bool lookAtFront = false;
  rt::Curve rotationCurve;
  std::vector<std::string> animationParameter;
  float moveTime = 0;
  int shotID = 0;
  float shotParam1 = 0;
  float shotParam2 = 0;
  float shotTime = 0;
  int life = 1;
  int explosionEffectID = DEFAULT_EXPLOSION_EFFECT;
  int fragmentsEffectID = DEFAULT_FRAGMENTS_EFFECT;
  bool isBoss = false;
  std::vector<shooting::ItemType> dropItem;
};

}  // namespace Stage
