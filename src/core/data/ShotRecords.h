/*
 * Splits the settings of a bullet into five small records, which SHOT joins by value, and places a
 * whole SHOT inside a craft's OPTION. Each part starts from zero or false, so a field that is not
 * filled in leaves its feature at that value.
 */
#pragma once

#include <vector>

#include "core/data/ItemRecords.h"
#include "runtime/math/Math.h"
#include "runtime/scene/Ref.h"

namespace shooting {

// The prefab can be missing: ScriptableObject_StageEX::Verify asks for one only when a spawn's
// shotParam1 is above zero.
struct SHOT_COMMON {
  static void Describe(rt::Type<SHOT_COMMON>& type);

  rt::Ref<rt::Object> prefab;
  float power = 0;
  int soundId = 0;
  int effHitId = 0;
  bool isHitEffBul = false;
  rt::Vec3 effShotScale;
};

struct SHOT_RAPID {
  static void Describe(rt::Type<SHOT_RAPID>& type);

  bool isAuto = false;
  float intervalTime = 0;
  float reloadTime = 0;
  int bultCount = 0;
  int oneShotCount = 0;
};

struct SHOT_SPEED {
  static void Describe(rt::Type<SHOT_SPEED>& type);

  float speedMin = 0;
  float speedMax = 0;
  float speedTime = 0;
};

struct SHOT_SWING {
  static void Describe(rt::Type<SHOT_SWING>& type);

  bool isReverse = false;
  bool isDiffusion = false;
  float swingTime = 0;
  float shotAngleSwing = 0;
  float shotAngle = 0;
  float moveTime = 0;
  float shotMoveX = 0;
};

struct SHOT_BREAKABLE {
  static void Describe(rt::Type<SHOT_BREAKABLE>& type);

  bool isBreakable = false;
  float life = 0;
  int effExplosionId = 0;
  int score = 0;
  std::vector<ItemType> dropItems;
};

/// Everything that makes one kind of bullet.
struct SHOT {
  static void Describe(rt::Type<SHOT>& type);

  SHOT_COMMON commons;
  SHOT_RAPID rapid;
  SHOT_SPEED speed;
  SHOT_SWING swing;
  SHOT_BREAKABLE breakable;
};

enum class OPTION_OBJECT { Shot, Stand, Child };
enum class OPTION_LIMIT { ShotCount, TimeLimit };

struct OPTION_CHILD {
  static void Describe(rt::Type<OPTION_CHILD>& type);

  int objectCount = 0;
  float length = 0;
};

/// A craft's option attack.
struct OPTION {
  static void Describe(rt::Type<OPTION>& description);

  rt::Ref<rt::Object> prefab;
  OPTION_OBJECT type = OPTION_OBJECT::Shot;
  float coolTime = 0;
  bool isSingle = false;
  OPTION_LIMIT limitType = OPTION_LIMIT::ShotCount;
  // A whole number under either limitType, so it cannot hold a fraction.
  int limit = 0;
  bool isPlayerSameShot = false;
  // Held in full, not as an index into a shot table.
  SHOT shot;
  OPTION_CHILD childOnly;
};

// Has no Describe, so its fields are not listed for code that walks records by field.
struct ENEMY_SHOT {
  float shootTiming = 0;
  int bulletID = 0;
  int shootNum = 0;
  float sense = 0;
  int isShoot = 0;
};

}  // namespace shooting
