/*
 * Builds an enemy's bullet in steps: the constructor places a copy of the template, the chained
 * calls give it a heading or another parent, and `Fire` starts it. If no copy can be made the
 * handle stays empty, and every later step checks for that, so callers can chain without testing.
 * The free functions convert places between the world, the play field and a parent's space, so
 * that both ends of an aim are measured alike.
 */
#include "enemies/enemies/EnemyBullet.h"

#include "core/framework/ObjectPoolManager.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

// The row is held by reference until `Fire` reads it, so it has to outlive the bullet's setup.
EnemyBullet::EnemyBullet(const rt::Component& shooter, const shooting::SHOT& record,
                         rt::Ref<rt::Transform> parent, rt::Vec3 position, Source source)
    : record(record) {
  const rt::Ref<rt::Object> prefab = record.commons.prefab;
  if (!shooter.Require(prefab != nullptr, "shotData.commons.prefab")) return;
  // Without a pool manager a request for a pooled bullet falls back to a fresh copy.
  const bool isPooled = source == Source::Pool && ObjectPoolManager::Instance;
  const rt::Ref<rt::Object> copy = isPooled ? ObjectPoolManager::GetObject(prefab) : prefab->Copy();
  if (!copy) return;

  copy->active(true);
  rt::Transform& transform = copy->transform();
  // The parent comes first, because keeping the local values under a new parent would shift a
  // world position set earlier. A pooled copy may still be turned or scaled from its last use,
  // hence the resets.
  transform.SetParent(parent, rt::Keep::Local);
  transform.position(position);
  transform.localRotation({});
  transform.localScale(rt::ONE);
  _shot = copy->Get<ObjectShot>();
  if (!_shot) _shot = copy->Add<ObjectShot>();
}

EnemyBullet& EnemyBullet::Aim(rt::Vec3 direction) {
  if (_shot) _shot->SetAngle(rt::Normalized(direction));
  return *this;
}

EnemyBullet& EnemyBullet::Aim(rt::Vec3 from, const ObjectBase& target) {
  return Aim(target.pos() - InParentSpaceOf(target.transform(), from));
}

EnemyBullet& EnemyBullet::Turn(rt::Quat worldRotation) {
  if (_shot) _shot->transform().rotation(worldRotation);
  return *this;
}

EnemyBullet& EnemyBullet::JoinTarget(rt::Ref<rt::Transform> target) {
  if (_shot && target) {
    _shot->transform().SetParent(target->parent(), rt::Keep::World);
    // Keeping the world pose may have altered the local scale; setting it to one gives the bullet
    // its normal size under the new parent.
    _shot->transform().localScale(rt::ONE);
  }
  return *this;
}

void EnemyBullet::Fire() {
  if (_shot) _shot->Init(record, false, ObjectShot::Parent::Enemy, 0);
}

void EnemyBullet::FireAhead(const rt::Component& shooter, const shooting::SHOT& record) {
  const rt::Transform& place = shooter.transform();
  EnemyBullet(shooter, record, place.parent(), place.position(), Source::Fresh).Turn(place.rotation()).Fire();
}

void EnemyBullet::FireFromGround(const rt::Component& shooter, const shooting::SHOT& record,
                                 rt::Ref<rt::Transform> muzzle, const ObjectBase& target) {
  const rt::Transform& place = shooter.transform();
  // The bullet goes below the craft's parent, the same space in which `Aim` measures the
  // direction.
  EnemyBullet(shooter, record, target.transform().parent(), (muzzle ? *muzzle : place).position())
      .Aim(SeenOnField(place.position()), target)
      .Fire();
}

rt::Vec3 SeenOnField(rt::Vec3 world) {
  rt::Vec3 seenAt;
  const bool isSeen =
      CameraRect::Instance && PlayField::Instance && CameraRect::Instance->WarldToGamePosition(world, seenAt);
  // `seenAt` is local to the field's root, so it is turned back into a world position.
  return isSeen ? PlayField::root()->PointToWorld(seenAt) : world;
}

rt::Vec3 InParentSpaceOf(const rt::Transform& object, rt::Vec3 world) {
  return object.parent() ? object.parent()->PointToLocal(world) : world;
}

rt::Vec3 OffsetTo(const rt::Transform& target, rt::Vec3 world) {
  // With an unturned, unscaled parent at (10, 0), a target at local (2, 0) and a world place of
  // (11, 0), the place becomes (1, 0) and the offset is (1, 0).
  return target.localPosition() - InParentSpaceOf(target, world);
}
