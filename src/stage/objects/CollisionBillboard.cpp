/*
 * Each frame projects the object's place onto the game plane, sets the collider's centre there,
 * and switches the collider off while the projection fails.
 */
#include "stage/objects/CollisionBillboard.h"

#include "runtime/physics/Collider.h"
#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

RT_REGISTER(CollisionBillboard);

template <class Shape>
void CollisionBillboard::UseIfPresent() {
  if (Shape* shape = object().As<Shape>()) {
    _coll = shape;
    center = &shape->center;
  }
}

rt::Ref<rt::Collider> CollisionBillboard::coll() {
  if (!_coll) {
    // Each match overwrites the one before, so the order decides: with a box and a sphere the
    // sphere stays.
    UseIfPresent<rt::BoxCollider>();
    UseIfPresent<rt::CapsuleCollider>();
    UseIfPresent<rt::SphereCollider>();
  }
  return _coll;
}

void CollisionBillboard::OnAfterFrame() {
  if (!coll() || !CameraRect::Instance || !PlayField::Instance) return;
  rt::Vec3 seenAt;
  const bool isSeen = CameraRect::Instance->WarldToGamePosition(transform().position(), seenAt);
  _coll->enabled(isSeen);
  if (isSeen) *center = transform().PointToLocal(PlayField::root()->PointToWorld(seenAt));
}
