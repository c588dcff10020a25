#include "stage/shots/ObjectShot_ColliderLaser.h"

#include "core/framework/EffectManager.h"
#include "core/sound/SoundChecks.h"
#include "core/sound/SoundManager.h"
#include "stage/objects/ObjectCharacter.h"
#include "stage/shots/HitRules.h"

void ObjectShot_ColliderLaser::Describe(rt::Type<ObjectShot_ColliderLaser>& type) {
  type.Extends<ObjectBase>();
  DescribeAim(type);
  RT_FIELDS(type, isPlayer, power, hitTimer, effHitId, isUpdate, callSE);
}
RT_REGISTER(ObjectShot_ColliderLaser);

void ObjectShot_ColliderLaser::Verify() { SoundChecks::RequireEffect(*this, callSE); }

void ObjectShot_ColliderLaser::OnActivate() {
  ObjectBase::OnActivate();
  if (!callSE.empty()) SoundManager::CallSE(callSE);
}

void ObjectShot_ColliderLaser::OnFrame() {
  if (!isUpdate) return;
  const float length = Track(transform());
  if (isEnable && lockPos) rotTrans->LookAt(*lockPos);
  SetLength(transform(), length);
}

void ObjectShot_ColliderLaser::OnContact(rt::Collider& other) {
  // A stopped beam has no length, but its collider still has a width.
  if (isUpdate && !isEnable) return;
  // A player's beam has no owner to pay, so it only breaks shots.
  if (ObjectCharacter* craft = isPlayer ? nullptr : SideRule::Victim(other, isPlayer)) {
    craft->HitShot(power, ShotParent::Enemy);
  } else if (!SideRule::DamageShot(other, isPlayer, power)) {
    return;
  }
  EffectManager::Call(effHitId, transform().position(), rt::ZERO, rt::ONE);
}
