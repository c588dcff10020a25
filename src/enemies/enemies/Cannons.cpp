/*
 * Implements ground cannons on top of `StageEnemyParameter`. The turning ones share one helper
 * that points them at the target each frame, comparing both places on the play field. The others
 * add an effect to the inherited shot, such as a sound or an animation, and one runs a series of
 * bursts as a routine.
 */
#include "enemies/enemies/Cannons.h"

#include "core/sound/SoundManager.h"
#include "enemies/enemies/EnemyBullet.h"
#include "runtime/animation/Animator.h"

RT_REGISTER(EnemySt5Cannon);
RT_REGISTER(EnemySt2Cannon);
RT_REGISTER(EnemySt3CannonA);

namespace {

constexpr int VOLLEY_COUNT = 3;
constexpr float VOLLEY_SECONDS = 2;

/// The angle runs clockwise, since a cannon's own z points up out of the ground and the field's points down.
void TurnToTarget(rt::Transform& cannon, float extraAngle = 0) {
  const rt::Ref<rt::Transform> target = EnemyParameter::GetTargetPlayerTransform();
  if (!target) return;
  // The cannon stands in the scenery, so its place is first moved to where it appears on the
  // field; otherwise the offset would mix two different depths.
  const rt::Vec3 offset = OffsetTo(*target, SeenOnField(cannon.position()));
  cannon.localAngles({0, 0, extraAngle - std::atan2(offset.y, offset.x) * rt::TO_DEGREES});
}

}  // namespace

void EnemySt5Cannon::OnFrame() { TurnToTarget(transform()); }

// For a target at offset (0, -1) the plain angle is 90, and the extra -90 brings it to 0.
void EnemySt2Cannon::OnFrame() { TurnToTarget(transform(), -90); }

void EnemySt2Cannon::ShotToPlayer() {
  EnemySt5Cannon::ShotToPlayer();
  SoundManager::CallSE("ST2_CANNON_SHOT");
}

void EnemySt3CannonA::OnInit() { onShotAnimator = object().Get<rt::Animator>(); }

void EnemySt3CannonA::Shot(int shotNum, float duration, const shooting::SHOT& shot) {
  // The animator is optional; without one the shot still goes out.
  if (onShotAnimator) onShotAnimator->Play("OnShot");
  StageEnemyParameter::Shot(shotNum, duration, shot);
}

void EnemySt3CannonB::Describe(rt::Type<EnemySt3CannonB>& type) {
  type.Extends<StageEnemyParameter>();
  RT_FIELDS(type, shotID, shotNum, shotInterval);
}
RT_REGISTER(EnemySt3CannonB);

void EnemySt3CannonB::OnFrame() { TurnToTarget(transform()); }

rt::Routine EnemySt3CannonB::IEVolleys() {
  for (int volley = 0; volley < VOLLEY_COUNT; ++volley) {
    // The burst is awaited, so the interval starts when a volley has ended. It also follows the
    // last volley.
    co_await IEBurst(static_cast<float>(shotNum), VOLLEY_SECONDS, Aim::AtPlayer, Cease::Never);
    co_await rt::Seconds(shotInterval);
  }
}
