/*
 * Links an emplacement to its gun: when the emplacement is played, it hands its shotID to the
 * child and calls the child's Shot, which starts the routine that works the hatch and the turret.
 */
#include "enemies/enemies/EnemySt7Cannon.h"

#include "core/data/Scriptableobject_Shot.h"
#include "enemies/turrets/BossTurret.h"
#include "runtime/animation/Animator.h"

namespace {

constexpr int TURRET_PATTERN = 1;

}  // namespace

void EnemySt7CannonChild::Describe(rt::Type<EnemySt7CannonChild>& type) {
  type.Extends<EnemyParameter>();
  RT_FIELDS(type, anim, turret, shot, bulletArea, timeStartDelay, timeShotWait, timeShoting, timeShotInterval,
            shotCount, shotID);
}
RT_REGISTER(EnemySt7CannonChild);

void EnemySt7CannonChild::Shot() {
  if (Require(anim != nullptr, "anim") && Require(turret != nullptr, "turret")) Start(IEOpenAndFire());
}

// With the default times it opens at 0.5 seconds, fires at 1, closes at 1.5 and opens again at 2
// if shots remain.
rt::Routine EnemySt7CannonChild::IEOpenAndFire() {
  co_await rt::Seconds(timeStartDelay);
  for (int i = 0; i < shotCount; ++i) {
    anim->Play("open");
    co_await rt::Seconds(timeShotWait);
    turret->CallShot(TURRET_PATTERN, shot, shotID, bulletArea, nullptr);
    co_await rt::Seconds(timeShoting);
    anim->Play("close");
    co_await rt::Seconds(timeShotInterval);
  }
}

void EnemySt7Cannon::Describe(rt::Type<EnemySt7Cannon>& type) {
  type.Extends<EnemyParameterMap>();
  RT_FIELDS(type, child);
}
RT_REGISTER(EnemySt7Cannon);

void EnemySt7Cannon::Verify() {
  if (Require(child != nullptr, "child") && child->turret) {
    // Checks with the emplacement's own shotID, because the child receives it only in OnPlay.
    child->turret->VerifyShot(*this, TURRET_PATTERN, child->shot.get(), shotID);
  }
}

void EnemySt7Cannon::OnPlay() {
  // The gun may have been shot down before its time.
  if (!child) return;
  child->shotID = shotID;
  child->Shot();
}
