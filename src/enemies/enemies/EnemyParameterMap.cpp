/*
 * Runs an enemy of the scene between Play and Stop: OnCreate makes it ready, Play restarts its
 * clock and calls OnPlay, and OnFrame passes frames on to OnUpdate while isPlay holds.
 */
#include "enemies/enemies/EnemyParameterMap.h"

#include "core/framework/ObjectPoolManager.h"
#include "enemies/enemies/EnemyBullet.h"
#include "enemies/enemies/EnemyParameter.h"

void EnemyParameterMap::Describe(rt::Type<EnemyParameterMap>& type) {
  type.Extends<ObjectCharacter>();
  RT_FIELDS(type, playPhase, shotID, moveStartTime, shotPosition);
  RT_OPERATIONS(type, Shot, ShotToPlayer, ShotToFront);
}
RT_REGISTER(EnemyParameterMap);

void EnemyParameterMap::OnCreate() {
  ObjectCharacter::OnCreate();
  lifeMax = life;
  isInit = true;
}

void EnemyParameterMap::Play() {
  // A call before OnCreate is dropped, not kept for later.
  if (!isInit) return;
  isPlay = true;
  isEnd = false;
  startTime = rt::Time::now();
  OnPlay();
}

void EnemyParameterMap::OnFrame() {
  if (isPlay) OnUpdate();
}

void EnemyParameterMap::ShotToPlayer() {
  const rt::Ref<ObjectCharacter> target = EnemyParameter::GetTargetPlayerChara();
  // Without a craft nothing is fired, whereas ShotToFront needs no target.
  if (!target) return;
  if (const rt::Ref<rt::Object> prefab = shotData.commons.prefab; prefab && ObjectPoolManager::Instance) {
    rt::LogInfo("{} fires {}", object().path(), prefab->name());
  }
  EnemyBullet::FireFromGround(*this, shotData, shotPosition, *target);
}

void EnemyParameterMap::ShotToFront() { EnemyBullet::FireAhead(*this, shotData); }
