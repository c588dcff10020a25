/*
 * Fires a boss's parting attack as one routine: effect and sound, a warning pause, then rings of
 * bullets, each turned a little further than the one before. Call starts the routine, which hands
 * each ring's first angle to FireRing, and FireRing builds the bullets through BossShots. The
 * counts come from tables read when they are needed, so the ring count is fixed after the warning
 * and the bullet count at each ring.
 */
#include "enemies/bosses/BossExplosionAttack.h"

#include "core/data/Scriptableobject_Shot.h"
#include "core/framework/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "enemies/turrets/BossShots.h"

namespace {

// Seconds.
constexpr float WARNING = 1.5F;
constexpr float BETWEEN_RINGS = 0.1F;
constexpr float AFTER_RINGS = 0.35F;

}  // namespace

void BossExplosionAttack::Describe(rt::Type<BossExplosionAttack>& type) {
  RT_FIELDS(type, effectID, targetObject, shotData, bulletArea, bulletList, bulletNumList, shotList, rotate);
  type.Operation(
      "Call", +[](BossExplosionAttack& attack) { attack.Call(nullptr); });
}
RT_REGISTER(BossExplosionAttack);

void BossExplosionAttack::Call(rt::Ref<rt::Object> area) {
  // The new area stays in force for later calls that pass null, as the scene operation does.
  if (area) bulletArea = area;
  if (targetObject) attack = Start("IEPlayExplosionAttack", IEPlayExplosionAttack());
}

rt::Routine BossExplosionAttack::IEPlayExplosionAttack() {
  EffectManager::Call(effectID, targetObject->transform(), false, ShotParent::Enemy);
  SoundManager::CallSE("BOSS_DEAD");
  co_await rt::Seconds(WARNING);
  for (int ring = 0, rings = shotList.current(); ring < rings; ++ring) {
    // The pause lies between rings, not after the last: three rings take 0.2 seconds, and then
    // AFTER_RINGS keeps isPlay true a little longer.
    if (ring > 0) co_await rt::Seconds(BETWEEN_RINGS);
    // The limit bounds the loop in FireRing, which runs from this angle up to 360 and so covers
    // two turns at most.
    FireRing(std::max(rotate * static_cast<float>(ring), -360.0F));
  }
  co_await rt::Seconds(AFTER_RINGS);
}

void BossExplosionAttack::FireRing(float firstAngle) const {
  const int count = bulletNumList.current();
  // A ring too dense for MIN_RING_STEP is dropped whole, not thinned. The target is tested again
  // because time has passed since Call.
  if (count <= 0 || 360.0 / count < BossShots::MIN_RING_STEP || !targetObject) return;
  const shooting::SHOT* record = BossShots::FindRecord(shotData.get(), bulletList.current());
  if (!record) return rt::LogInfo("this shotdata temp is Empty");

  const rt::Transform& source = targetObject->transform();
  // Multiplying before dividing makes the angle exactly 360 past the first when bullet equals
  // count, so a ring that starts at 0 ends there. With 16 bullets and a first angle of 5, the
  // shots leave at 5, 27.5 and so on to 342.5.
  const auto angleOf = [&](int bullet) { return firstAngle + 360.0 * bullet / count; };
  for (int bullet = 0; angleOf(bullet) < 360; ++bullet) {
    ObjectShot& shot = BossShots::Place(*record, source, bulletArea);
    BossShots::Head(shot, source, static_cast<float>(angleOf(bullet)));
    BossShots::Launch(shot, *record);
  }
}

void BossExplosionAttack::Verify() {
  if (!targetObject) return;
  for (const int id : bulletList.values) {
    // One failed record ends the check, so later ids go unreported until it is mended.
    if (!BossShots::RequireRecord(*this, shotData.get(), id)) break;
  }
}
