#pragma once

#include "runtime/scene/Component.h"

class ObjectShot;
class Scriptableobject_Shot;
namespace shooting {
struct SHOT;
}

/// How the weapons of bosses put a bullet into play.
namespace BossShots {

/// A ring with a finer step, in degrees, is not fired.
inline constexpr float MIN_RING_STEP = 0.1F;

/// Null when the table has no such record, or the record no template.
const shooting::SHOT* FindRecord(const Scriptableobject_Shot* table, int shotID);
/// The same for a component that needs the record: logs an error when it is not there.
bool RequireRecord(const rt::Component& user, const Scriptableobject_Shot* table, int shotID);

/// A copy of the record's template at the muzzle, below `bulletArea` or else the play field.
ObjectShot& Place(const shooting::SHOT& record, const rt::Transform& muzzle, rt::Ref<rt::Object> bulletArea);
/// Gives a placed shot the heading that its muzzle and `offset` degrees make.
void Head(ObjectShot& shot, const rt::Transform& muzzle, float offset);
void Launch(ObjectShot& shot, const shooting::SHOT& record);

}  // namespace BossShots
