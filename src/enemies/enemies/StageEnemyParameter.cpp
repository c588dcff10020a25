/*
 * Takes a stage record into an enemy that already stands in the scene, and fires its bullets on
 * order. Init can run again for a later record, so it sets the state flags and the colliders anew.
 */
#include "enemies/enemies/StageEnemyParameter.h"

#include "enemies/enemies/EnemyBullet.h"

void StageEnemyParameter::Describe(rt::Type<StageEnemyParameter>& type) {
  type.Extends<EnemyParameter>();
  RT_FIELDS(type, playPhase);
}
RT_REGISTER(StageEnemyParameter);

bool StageEnemyParameter::Init(const Stage::StageEnemy& record) {
  TakeValues(record);
  isInit = isPlay = true;
  isEnd = false;
  EnableColliders(true);
  OnInit();
  return true;
}

void StageEnemyParameter::ShotToPlayer() {
  const rt::Ref<ObjectCharacter> target = GetTargetPlayerChara();
  if (target) {
    EnemyBullet::FireFromGround(*this, shotData, shotPosition, *target);
  } else {
    // With no player to aim at, the bullet leaves along the enemy's own rotation.
    const rt::Vec3 muzzle = (shotPosition ? *shotPosition : transform()).position();
    EnemyBullet(*this, shotData, transform().parent(), muzzle).Turn(transform().rotation()).Fire();
  }
}

void StageEnemyParameter::ShotToFront() { EnemyBullet::FireAhead(*this, shotData); }
