/*
 * Flies a mine, spins its body and aims its muzzle at a craft, firing whenever more than a second
 * has passed since it appeared or last fired. The body's rotation is saved at creation and put
 * back on deactivation, so a reused mine starts unturned.
 */
#include "stage/shots/ObjectShot_OptionMine.h"

#include "stage/craft/ObjectPlayer.h"

namespace {

constexpr double FIRE_INTERVAL = 1;

}  // namespace

void ObjectShot_OptionMine::Describe(rt::Type<ObjectShot_OptionMine>& type) {
  type.Extends<ShotCarrier>();
  RT_FIELDS(type, rotateObj, rotate, shot, playWait, wait);
}
RT_REGISTER(ObjectShot_OptionMine);

void ObjectShot_OptionMine::OnCreate() {
  if (rotateObj) defQuaternion = rotateObj->transform().localRotation();
}

void ObjectShot_OptionMine::OnActivate() {
  ShotCarrier::OnActivate();
  timeD = rt::Time::now();
}

void ObjectShot_OptionMine::OnDeactivate() {
  if (rotateObj) rotateObj->transform().localRotation(defQuaternion);
}

void ObjectShot_OptionMine::OnFrame() {
  if (!Fly()) return;
  if (rotateObj) rotateObj->transform().Turn(rotate);

  // The inner call tests whether Of(false) finds a craft; if so that one is the target, otherwise
  // Of(true) is tried.
  const rt::Ref<ObjectPlayer> target = ObjectPlayer::Of(!ObjectPlayer::Of(false));
  if (!target) return;
  rt::Transform& muzzle = shot ? shot->transform() : transform();
  const rt::Quat aim = rt::AboutAxis(
      rt::FORWARD, GetTargetAngle(WorldToGamePosition(muzzle.position()), target->gamePosition()));
  if (shot) muzzle.localRotation(aim);

  // The time also runs while there is no target, so a shot may follow at once when one turns up.
  if (rt::Time::now() - timeD <= FIRE_INTERVAL) return;
  timeD = rt::Time::now();
  const rt::Ref<rt::Transform> field = transform().parent();
  // The aim is an angle within the field, so the parent's rotation is applied in front of it to
  // get a world rotation.
  Fire(muzzle.position(), field ? field->rotation() * aim : aim);
}
