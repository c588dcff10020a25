#pragma once

#include "stage/shots/ObjectShot.h"

/// A regular enemy's bullet between its making and its start.
class EnemyBullet {
 public:
  enum class Source { Pool, Fresh };

  /// An unturned copy of the record's template below `parent`, at a place in the world. A record without a
  /// template is the shooter's error, and then nothing here has any effect.
  EnemyBullet(const rt::Component& shooter, const shooting::SHOT& record, rt::Ref<rt::Transform> parent,
              rt::Vec3 position, Source source = Source::Pool);

  /// Points it along a direction in its parent's space.
  EnemyBullet& Aim(rt::Vec3 direction);
  /// Points it from a place in the world at a craft, in the space of the craft's parent.
  EnemyBullet& Aim(rt::Vec3 from, const ObjectBase& target);
  EnemyBullet& Turn(rt::Quat worldRotation);
  /// Takes it over to the target's parent as it lies in the world; without a target it stays.
  EnemyBullet& JoinTarget(rt::Ref<rt::Transform> target);
  void Fire();

  rt::Ref<ObjectShot> shot() const { return _shot; }

  /// A fresh bullet from the shooter's own place, the way that the shooter faces.
  static void FireAhead(const rt::Component& shooter, const shooting::SHOT& record);
  /// A bullet of an enemy placed in the scenery: from its muzzle, or from itself without one, at the craft,
  /// aimed from where the enemy is seen on the field.
  static void FireFromGround(const rt::Component& shooter, const shooting::SHOT& record,
                             rt::Ref<rt::Transform> muzzle, const ObjectBase& target);

 private:
  const shooting::SHOT& record;
  rt::Ref<ObjectShot> _shot;
};

/// The point of the play field that hides a place on the ground, which is where a bullet fired there starts.
/// Out of sight it is the place itself.
rt::Vec3 SeenOnField(rt::Vec3 world);
/// A place in the world as seen from the parent of `object`.
rt::Vec3 InParentSpaceOf(const rt::Transform& object, rt::Vec3 world);
/// From a place in the world to `target`, in the space of the target's parent.
rt::Vec3 OffsetTo(const rt::Transform& target, rt::Vec3 world);
