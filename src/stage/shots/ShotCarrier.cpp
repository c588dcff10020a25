/*
 * Flies an enemy shot for as long as all its render checks pass, and turns one checked row of its
 * shot table into a new shot beside it, under the same parent.
 */
#include "stage/shots/ShotCarrier.h"

#include "core/data/Scriptableobject_Shot.h"
#include "stage/shots/RenderCheck.h"

void ShotCarrier::Describe(rt::Type<ShotCarrier>& type) {
  type.Extends<ObjectShot>();
  RT_FIELDS(type, shotData, shotID, renderCheck);
}

bool ShotCarrier::Fly() {
  if (RenderCheck::AllSeen(renderCheck)) {
    ObjectShot::OnFrame();
  } else {
    Delete(true);
  }
  // Read after the move or the deletion, so the answer covers both.
  return isLive();
}

const shooting::SHOT* ShotCarrier::Row() const {
  if (!Require(shotData != nullptr, "shotData")) return nullptr;
  // A table of three rows takes IDs 0 to 2.
  if (!Require(shotID >= 0 && shotID < std::ssize(shotData->setData), "shotID", "no row of shotData"))
    return nullptr;
  return &shotData->setData[shotID];
}

void ShotCarrier::Fire(rt::Vec3 position, rt::Quat rotation) const {
  const shooting::SHOT* row = Row();
  if (!row) return;
  if (const rt::Ref<ObjectShot> fired = Create(*row, transform().parent(), position, rotation)) {
    fired->Init(*row, false, Parent::Enemy, 0);
  } else if (row->commons.prefab) {
    rt::LogWarning("NOT Object :{}", row->commons.prefab->name());
  }
}
