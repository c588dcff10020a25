// The records are small and many, so they share one source file.

#include "core/data/ActionRecords.h"
#include "core/data/GameRecords.h"
#include "core/data/ScreenData.h"
#include "core/data/ShotRecords.h"
#include "core/data/StageRecords.h"
#include "core/save/OptionSetting.h"
#include "runtime/animation/AnimationController.h"
#include "runtime/host/Strings.h"
#include "runtime/render/Material.h"
#include "runtime/render/Mesh.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/timeline/BezierCurve.h"

// The parameter is called `description` because Screen has a field called `type`, which a
// parameter of that name would hide. ITEM_PARAM and OPTION do the same.
void ScreenData::Screen::Describe(rt::Type<Screen>& description) {
  RT_FIELDS(description, id, SceneName, type, isLoaded, isFastLoad, isFirstHalf);
}

namespace shooting {

void ITEM_PARAM::Describe(rt::Type<ITEM_PARAM>& description) {
  RT_FIELDS(description, type, score, optionEnergy, scaleModel, colliderRadius, avatar, anim, outsideObjName,
            meshInside, meshOutside, matInside, matOutside);
}

void SHOT_COMMON::Describe(rt::Type<SHOT_COMMON>& type) {
  RT_FIELDS(type, prefab, power, soundId, effHitId, isHitEffBul, effShotScale);
}

void SHOT_RAPID::Describe(rt::Type<SHOT_RAPID>& type) {
  RT_FIELDS(type, isAuto, intervalTime, reloadTime, bultCount, oneShotCount);
}

void SHOT_SPEED::Describe(rt::Type<SHOT_SPEED>& type) { RT_FIELDS(type, speedMin, speedMax, speedTime); }

void SHOT_SWING::Describe(rt::Type<SHOT_SWING>& type) {
  RT_FIELDS(type, isReverse, isDiffusion, swingTime, shotAngleSwing, shotAngle, moveTime, shotMoveX);
}

void SHOT_BREAKABLE::Describe(rt::Type<SHOT_BREAKABLE>& type) {
  RT_FIELDS(type, isBreakable, life, effExplosionId, score, dropItems);
}

// Each part has a Describe of its own, so a new field of a part is listed there and not here.
void SHOT::Describe(rt::Type<SHOT>& type) { RT_FIELDS(type, commons, rapid, speed, swing, breakable); }

void OPTION_CHILD::Describe(rt::Type<OPTION_CHILD>& type) { RT_FIELDS(type, objectCount, length); }

void OPTION::Describe(rt::Type<OPTION>& description) {
  RT_FIELDS(description, prefab, type, coolTime, isSingle, limitType, limit, isPlayerSameShot, shot,
            childOnly);
}

void ADVICE::Describe(rt::Type<ADVICE>& type) { RT_FIELDS(type, text_ja, text_en, advicePoint); }

// English is the fallback, for any language but Japanese and also when there is no OptionSetting
// instance. The reference points into this record and must not outlive it.
const std::string& ADVICE::text() const {
  const rt::Ref<OptionSetting> options = OptionSetting::Instance();
  return options && options->language == static_cast<int>(rt::SystemLanguage::Japanese) ? text_ja : text_en;
}

void DIFFICULTY::Describe(rt::Type<DIFFICULTY>& type) { RT_FIELDS(type, name); }

void ENDING::Describe(rt::Type<ENDING>& type) {
  RT_FIELDS(type, stage, bossPrefab, position, rotation, scale);
}

void ANIM_NAME_PLAYER::Describe(rt::Type<ANIM_NAME_PLAYER>& type) {
  RT_FIELDS(type, comeback, explosion, clear);
}

void INVINCIBLE_TIME_PLAYER::Describe(rt::Type<INVINCIBLE_TIME_PLAYER>& type) { RT_FIELDS(type, comeback); }

void TurretAction::Describe(rt::Type<TurretAction>& type) {
  RT_FIELDS(type, turretID, turretActionID, bulletID, bulletIDs, startWait, shotSeek);
}

// Reads the difficulty on each call, so the answer follows a change of difficulty.
int TurretAction::B_ID() const { return BulletIdAt(PlayerInfo::difficulty()); }

// Picks the entry at index `difficulty` of the comma-separated bulletIDs. An empty entry falls
// back to the last filled one before it, and a choice that gives no number falls back to bulletID.
// With "5,,9", difficulty 0 gives 5, 1 keeps 5, and 2 gives 9; 3 also gives 9, as the text has run
// out.
int TurretAction::BulletIdAt(int difficulty) const {
  // Walks the text in place, since bosses ask in the middle of play.
  std::string_view chosen;
  std::string_view rest = bulletIDs;
  for (int index = 0; index <= difficulty && !rest.empty(); ++index) {
    const std::string_view entry = rest.substr(0, rest.find(','));
    if (!entry.empty()) chosen = entry;
    // Skips the entry and its comma. The last entry may have no comma, and removing more than the
    // view holds is undefined, hence the cap.
    rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
  }
  return rt::ParseInt(chosen).value_or(bulletID);
}

void Action::Describe(rt::Type<Action>& type) {
  RT_FIELDS(type, Time, waitTime, ModelAnimationID, turretActions);
}

void ActionList::Describe(rt::Type<ActionList>& type) { RT_FIELDS(type, actions); }

}  // namespace shooting

namespace Stage {
namespace {

// Writes out counts as single items: 2, 0, 1 gives PowerUp, PowerUp, OptionEnergyS.
std::vector<shooting::ItemType> DropList(int powerUps, int largeEnergy, int smallEnergy) {
  std::vector<shooting::ItemType> items;
  const auto add = [&](int count, shooting::ItemType item) {
    // A negative count must not reach the cast, which would turn it into a huge size.
    if (count > 0) items.insert(items.end(), static_cast<std::size_t>(count), item);
  };
  add(powerUps, shooting::ItemType::PowerUp);
  add(largeEnergy, shooting::ItemType::OptionEnergyL);
  add(smallEnergy, shooting::ItemType::OptionEnergyS);
  return items;
}

}  // namespace

void StageEnemyDataEX::Describe(rt::Type<StageEnemyDataEX>& type) {
  RT_FIELDS(type, spawnTime, objectPrefab, offset, animationPattern, lookAtFront, animationParameter,
            moveTime, shotID, shotParam1, shotParam2, shotTime, life, explosionEffectID, fragmentsEffectID,
            isBoss, score, dropPowerUp, dropEnergyS, dropEnergyL);
}

// Large energy is passed before small, the reverse of the field order; all three arguments are
// ints, so the compiler would not notice a swap.
std::vector<shooting::ItemType> StageEnemyDataEX::dropItem() const {
  return DropList(dropPowerUp, dropEnergyL, dropEnergyS);
}

void StageEnemy::Describe(rt::Type<StageEnemy>& type) {
  RT_FIELDS(type, enemyID, score, life, explosionEffectID, fragmentsEffectID, dropPowerUp, dropEnergyS,
            dropEnergyL);
}

std::vector<shooting::ItemType> StageEnemy::dropItem() const {
  return DropList(dropPowerUp, dropEnergyL, dropEnergyS);
}

void StageEnemyShot::Describe(rt::Type<StageEnemyShot>& type) {
  RT_FIELDS(type, enemyID, shotID, shotNum, duration, seekTime, phase);
}

void EnemyAnimationPattern::Describe(rt::Type<EnemyAnimationPattern>& type) {
  RT_FIELDS(type, moveCurve, animation, speedCurve, rotationCurve);
}

// This form refers to its template, path and animation directly, where StageEnemyDataEX gives
// names, and it lists its drops item by item instead of as counts.
void StageEnemyData::Describe(rt::Type<StageEnemyData>& type) {
  RT_FIELDS(type, spawnTime, objectPrefab, offset, moveCurve, animation, speedCurve, lookAtFront,
            rotationCurve, animationParameter, moveTime, shotID, shotParam1, shotParam2, shotTime, life,
            explosionEffectID, fragmentsEffectID, isBoss, dropItem);
}

}  // namespace Stage
