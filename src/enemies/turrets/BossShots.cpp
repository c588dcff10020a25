/*
 * Takes a bullet from a table record into play. FindRecord checks the id, Place fetches an object
 * and sets its parent and position, Head derives the angle from these, and Launch hands over the
 * record as an enemy's shot. Head therefore needs a bullet that Place has already put at the
 * muzzle.
 */
#include "enemies/turrets/BossShots.h"

#include "core/data/Scriptableobject_Shot.h"
#include "core/framework/ObjectPoolManager.h"
#include "stage/shots/ObjectShot.h"
#include "stage/timeline/PlayField.h"

namespace BossShots {

// The result points into the table's own list, so it must not outlive the table or a change of
// that list. With three records, ids 0 to 2 pass.
const shooting::SHOT* FindRecord(const Scriptableobject_Shot* table, int shotID) {
  if (!table || shotID < 0 || shotID >= std::ssize(table->setData)) return nullptr;
  const shooting::SHOT& record = table->setData[shotID];
  return record.commons.prefab ? &record : nullptr;
}

bool RequireRecord(const rt::Component& user, const Scriptableobject_Shot* table, int shotID) {
  if (FindRecord(table, shotID)) return true;
  return user.Require(false, "shotData", table ? fmt::format("without a bullet {}", shotID) : "not set");
}

ObjectShot& Place(const shooting::SHOT& record, const rt::Transform& muzzle, rt::Ref<rt::Object> bulletArea) {
  if (!bulletArea && PlayField::Instance) bulletArea = PlayField::Instance->object();
  rt::Ref<rt::Object> bullet = ObjectPoolManager::GetObject(record.commons.prefab);
  if (!bullet) bullet = record.commons.prefab->Copy();
  bullet->active(true);
  bullet->transform().SetParent(bulletArea ? &bulletArea->transform() : nullptr, rt::Keep::Local);
  // Set after the parent: Keep::Local retains the local values, so a new parent would shift a
  // position set earlier.
  bullet->transform().position(muzzle.position());
  ObjectShot* shot = bullet->As<ObjectShot>();
  return shot ? *shot : bullet->Add<ObjectShot>();
}

// Aims at a point one unit ahead of the muzzle, taken into the bullet area's space, so a turned
// area is allowed for. A way of (0, 1) gives 90°, and an offset of 15 makes it 105°.
void Head(ObjectShot& shot, const rt::Transform& muzzle, float offset) {
  rt::Vec3 ahead = muzzle.position() + muzzle.forward();
  if (const auto area = shot.transform().parent()) ahead = area->PointToLocal(ahead);
  const rt::Vec2 way = rt::Normalized(rt::Vec2(ahead - shot.transform().localPosition()));
  // First, since the heading is one in the bullet area.
  shot.isGlobal = false;
  shot.angle({0, 0, std::atan2(way.y, way.x) * rt::TO_DEGREES + offset});
}

void Launch(ObjectShot& shot, const shooting::SHOT& record) {
  shot.Init(record, false, ObjectShot::Parent::Enemy, 0);
}

}  // namespace BossShots
