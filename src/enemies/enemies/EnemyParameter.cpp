/*
 * Takes an enemy from its schedule record to its removal. Spawn prepares an inactive copy through
 * Init, then activates it and calls Play, which starts IEMovement if there is a curve and
 * IEWaitAnimationEnd if not. Both loops step with the physics, call OnMove and start the burst
 * once its time has passed. The end of the movement or an explosion sets isEnd, which also cuts
 * short bursts that cease with the movement. An explosion with a delay replaces the running
 * routines with a fall. The target index is static, so a switch affects the enemies together.
 */
#include "enemies/enemies/EnemyParameter.h"

#include <numeric>

#include "core/framework/Common.h"
#include "core/framework/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "enemies/enemies/EnemyBullet.h"
#include "frontend/hud/PlayerUI.h"
#include "runtime/animation/Animator.h"
#include "runtime/host/Strings.h"
#include "runtime/math/Random.h"
#include "runtime/physics/Collider.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/objects/ObjectItem.h"
#include "stage/timeline/BezierCurve.h"
#include "stage/timeline/PlayField.h"

namespace {

constexpr float LEAVING_SECONDS = 5;
constexpr float MAX_WRECK_TILT = 30;
constexpr float FALL_END_MARGIN = 0.05F;  ///< The fall stops this many seconds before the crash.
constexpr float SMALLEST_MOVE = 1e-6F;
constexpr rt::Vec3 BODY_TO_BULLET_ANGLES{0, -180, -90};

rt::Ref<ObjectPlayer> CraftOf(int player) { return ObjectPlayer::Of(player == 1); }

bool IsPlaying(int player) { return CraftOf(player) && PlayerUI::isPlay(player == 1); }

}  // namespace

void EnemyParameter::Describe(rt::Type<EnemyParameter>& type) {
  type.Extends<ObjectCharacter>();
  RT_FIELDS(type, scale, shotPosition, shotPositions, enemyBody, autoDestroy);
  // Delete schedules ExplosionEffect by this name, so the method, its entry here and the text in
  // Delete have to change together.
  RT_OPERATIONS(type, ShotToPlayer, ShotToFront, ExplosionEffect);
  // Shot is overloaded, so the lambda picks the version without arguments; the call stays virtual
  // and reaches a subclass's burst.
  type.Operation(
      "Shot", +[](EnemyParameter& enemy) { enemy.Shot(); });
}
RT_REGISTER(EnemyParameter);

EnemyParameter& EnemyParameter::Spawn(rt::Object& copy, rt::Ref<rt::Transform> parent, const Record& record,
                                      const Pattern& pattern, const shooting::SHOT& shot,
                                      rt::Ref<BezierCurve> path) {
  rt::Transform& place = copy.transform();
  place.SetParent(parent, rt::Keep::Local);
  // With a path the offset goes to the curve below instead, because OnMove overwrites the enemy's
  // position with a point of the curve.
  place.localPosition(path ? rt::ZERO : record->offset);
  place.localRotation({});
  copy.active(false);

  rt::Ref<EnemyParameter> enemy = copy.Get<EnemyParameter>();
  // A template without an enemy component gets a plain EnemyParameter, whose scale is 1.
  if (!enemy) enemy = copy.Add<EnemyParameter>();
  place.localScale(rt::Vec3(enemy->scale));

  if (path) {
    path->transform().SetParent(parent, rt::Keep::Local);
    path->transform().localPosition(path->transform().localPosition() + record->offset);
    path->UpdateDistanceCache();
  }

  enemy->Init(record, pattern, shot, path);
  copy.active(true);
  enemy->Play();
  return *enemy;
}

// Also readies a pooled copy for its next flight, so whatever a flight changes has to be reset
// here or in Play. Record and pattern must be set, since both are dereferenced.
bool EnemyParameter::Init(Record record, Pattern pattern, const shooting::SHOT& shot,
                          rt::Ref<BezierCurve> curve) {
  moveAnimator = object().Get<rt::Animator>();
  param = std::move(record);
  animationPattern = std::move(pattern);
  moveCurve = curve;
  shotData = shot;
  TakeValues(*param);
  // Must come before isInit is set: RestoreBody takes a false isInit as the sign of the first use
  // and records the template's pose then.
  RestoreBody();
  isInit = true;
  isPlay = isEnd = isDeadEffect = false;

  // An enabled animator would compete with the curve for the position. For an animated kind this
  // also undoes the switching off done by an earlier fall.
  if (moveAnimator) moveAnimator->enabled(!moveCurve);
  if (!moveCurve) {
    // This writes into the record that the schedule shares, not into a copy. OnInit runs later and
    // can still change it.
    param->lookAtFront = false;
    BindAnimator();
  }
  // An earlier fall may have left them off.
  EnableColliders(true);
  OnInit();
  return true;
}

void EnemyParameter::RestoreBody() {
  if (!enemyBody) return;
  if (!isInit) {
    restPosition = enemyBody->localPosition();
    restRotation = enemyBody->localRotation();
    restScale = enemyBody->localScale();
  }
  enemyBody->localPosition(restPosition);
  enemyBody->localRotation(restRotation);
  enemyBody->localScale(restScale);
}

void EnemyParameter::BindAnimator() {
  if (!moveAnimator) return;
  moveAnimator->controller(animationPattern->animation);
  if (object().active()) return;
  // The copy is active just long enough for Evaluate to apply the animation's opening pose, then
  // inactive again, because Spawn activates it after Init.
  object().active(true);
  moveAnimator->Evaluate();
  object().active(false);
}

void EnemyParameter::EnableColliders(bool isEnabled) {
  object().ForEachInChildren<rt::Collider>(
      [isEnabled](rt::Collider& collider) { collider.enabled(isEnabled); });
}

void EnemyParameter::Play() {
  if (PlayField::IsSealed()) return DeleteEx();
  if (!isInit || !Require(param != nullptr, "param")) return;

  seek = 0;
  startTime = rt::Time::now();
  isPlay = true;
  isEnd = false;
  // A count of 0 marks the burst as already fired, so the movement loops skip Shot, a subclass's
  // override included.
  isShot = param->shotParam1 <= 0;
  // A pooled copy must not remember where it flew last time.
  lastPosition = transform().localPosition();
  moveDeltaHistory.clear();
  // FollowPath answers this heading until the first real movement replaces it.
  pathHeading = transform().localAngles().z;
  Invincible(0, true);
  // Called before the movement routine is started, so a subclass can finish its setup ahead of the
  // first OnMove.
  OnPlay();

  if (moveCurve) {
    Start(IEMovement());
  } else {
    if (moveAnimator) moveAnimator->Play("EnemyMove");
    Start(IEWaitAnimationEnd());
  }
}

void EnemyParameter::OnActivate() {
  ObjectCharacter::OnActivate();
  // Lets a reused copy that fell in its last flight break up again.
  isFalling = false;
}

void EnemyParameter::OnFirstFrame() { lastPosition = transform().localPosition(); }

void EnemyParameter::OnAfterFrame() {
  ObjectCharacter::OnAfterFrame();
  lastPosition = transform().localPosition();
}

void EnemyParameter::OnRemove() {
  ObjectCharacter::OnRemove();
  DestroyPath();
}

// All or nothing: with a count of 5, four texts give an empty list, and so do five texts of which
// one is not a number. Callers test for empty before indexing.
std::vector<float> EnemyParameter::ReadParameters(size_t count) const {
  if (param->animationParameter.size() != count) return {};
  std::vector<float> numbers;
  for (const std::string& text : param->animationParameter) {
    const std::optional<float> number = rt::ParseFloat(text);
    if (!Require(number.has_value(), "animationParameter", "not a number")) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

void EnemyParameter::PlayOn(rt::Ref<rt::Animator> animator, std::string_view field, std::string_view state,
                            int layer) const {
  if (Require(animator != nullptr, field)) animator->Play(state, layer);
}

// Moving

rt::Routine EnemyParameter::IEMovement() {
  float elapsed = ElapsedTime();
  while (true) {
    const bool takesTime = param->moveTime > 0;
    // With a moveTime of 4, a second of flight gives 0.25. A moveTime of 0 gives 1 without
    // dividing, and the loop ends after that single step.
    seek = takesTime ? elapsed / param->moveTime : 1;
    OnMove(seek, elapsed);
    // Follows OnMove so that the remembered delta includes the step just made; GoToOutOfDisplay
    // flies on from these.
    RememberMoveDelta();
    // The moment is used up before the range is tested, so a target that is too close at that time
    // cancels the burst instead of delaying it.
    if (TakeShotMoment(elapsed) && IsTargetInRange()) Shot();

    elapsed = ElapsedTime();
    if (!takesTime || elapsed > param->moveTime) break;
    co_await rt::NextPhysicsStep();
  }

  isPlay = false;
  isEnd = true;
  if (autoDestroy) {
    DestroyPath();
    Start(GoToOutOfDisplay());
  }
}

rt::Routine EnemyParameter::IEWaitAnimationEnd() {
  if (!moveAnimator) {
    rt::LogWarning("Animator is null");
    Delete(0);
    co_return;
  }

  float elapsed = ElapsedTime();
  while (true) {
    // This loop does not advance seek, which stays at the 0 that Play gave it; an override has to
    // go by elapsed.
    OnMove(seek, elapsed);
    if (TakeShotMoment(elapsed)) Shot();
    elapsed = ElapsedTime();
    if (param->lookAtFront) LookAtFront();

    // A controller without the state has been reported, and would never end.
    const rt::StateStatus state = moveAnimator->currentState();
    if (state.normalizedTime >= 1 || state.id == 0) break;
    co_await rt::NextPhysicsStep();
  }

  isPlay = false;
  isEnd = true;
  if (autoDestroy) {
    DestroyPath();
    Delete(0);
  }
}

// The speed curve turns seek into a distance, and the rotation curve is read at that distance, not
// at seek. If the speed curve gives 30 at seek 0.5, both the point and the angle are those 30
// units along the path. Without a curve the animator keeps control of the position.
void EnemyParameter::OnMove(float seek, float /*elapsed*/) {
  const float distance = animationPattern->speedCurve.Evaluate(seek);
  if (moveCurve) transform().position(moveCurve->GetPointAtDistance(distance));
  if (param->lookAtFront) {
    LookAtFront();
  } else if (moveCurve) {
    transform().localAngles({0, 0, animationPattern->rotationCurve.Evaluate(distance)});
  }
}

// Requires moveCurve. It moves the enemy but leaves the angles to the caller, which combines the
// returned heading with its own tilt.
float EnemyParameter::FollowPath(float seek) {
  const float distance = animationPattern->speedCurve.Evaluate(seek);
  transform().position(moveCurve->GetPointAtDistance(distance));
  if (!param->lookAtFront) return animationPattern->rotationCurve.Evaluate(distance);

  // Standing still, it keeps the heading that it had: a roll or a bank on top of it changes the z angle, and
  // tilts the nose.
  if (float moved = 0; GetLookAtFrontAngle(moved)) pathHeading = moved;
  return pathHeading;
}

void EnemyParameter::LookAtFront() {
  rt::Vec3 angles = transform().localAngles();
  // Standing still, the call puts -1 into the local copy, which is then dropped, so the transform
  // keeps its angle.
  if (GetLookAtFrontAngle(angles.z)) transform().localAngles(angles);
}

bool EnemyParameter::GetLookAtFrontAngle(float& angle) const {
  const rt::Vec3 delta = MoveDelta();
  const float length = glm::length(delta);
  // The threshold also keeps the division below away from a zero length.
  const bool hasMoved = length > SMALLEST_MOVE;
  angle = hasMoved ? rt::Wrap(GetAngle(delta / length), 360) : -1;
  return hasMoved;
}

// Measured from the position stored at the end of the last frame, so it has to be asked after
// moving and before OnAfterFrame stores the new one.
rt::Vec3 EnemyParameter::MoveDelta() const {
  return (moveCurve ? transform() : body()).localPosition() - lastPosition;
}

void EnemyParameter::RememberMoveDelta() {
  if (std::ssize(moveDeltaHistory) == maxLengthMoveDeltaHistory)
    moveDeltaHistory.erase(moveDeltaHistory.begin());
  moveDeltaHistory.push_back(MoveDelta());
}

rt::Routine EnemyParameter::GoToOutOfDisplay() {
  const float moveStart = ElapsedTime();
  // The average of the remembered steps: five deltas of 0.5 units carry it on at 0.5 units a
  // physics step.
  const rt::Vec3 step =
      std::reduce(moveDeltaHistory.begin(), moveDeltaHistory.end()) / float{maxLengthMoveDeltaHistory};
  if (moveAnimator) moveAnimator->enabled(false);

  while (ElapsedTime() - moveStart < LEAVING_SECONDS) {
    transform().localPosition(transform().localPosition() + step);
    co_await rt::NextPhysicsStep();
  }
  DestroyPath();
  Delete(explosionDereteDelay);
}

void EnemyParameter::DestroyPath() {
  if (moveCurve) moveCurve->object().Destroy();
}

// Firing

bool EnemyParameter::TakeShotMoment(float elapsed) {
  // The comparison is strict: with a shotTime of 2, an elapsed time of exactly 2 is still too
  // early.
  if (isShot || elapsed <= param->shotTime) return false;
  isShot = true;
  return true;
}

// True for a target far enough away, not near enough: at 30 units it fires, at 20 it does not.
// Without a craft the answer is false.
bool EnemyParameter::IsTargetInRange() const {
  const rt::Ref<rt::Transform> target = GetTargetPlayerTransform();
  return target && glm::distance(target->position(), body().position()) > MIN_FIRING_DISTANCE;
}

void EnemyParameter::Shot() {
  // The count is made whole here, whereas StartRecordBurst passes its fraction on.
  if (Require(param != nullptr, "param")) Start(IEShot(rt::ToInt(param->shotParam1), param->shotParam2));
}

void EnemyParameter::Shot(int shotNum, float duration, const shooting::SHOT& shot) {
  // Shots read shotData as they are fired, so a burst that is already running continues with the
  // new data too.
  shotData = shot;
  Start(IEShot(shotNum, duration));
}

rt::Routine EnemyParameter::IEShot(int shotNum, float duration) {
  return IEBurst(static_cast<float>(shotNum), duration, Aim::AtPlayer, Cease::WithMovement);
}

void EnemyParameter::StartRecordBurst(Aim aim, Cease cease) {
  if (Require(param != nullptr, "param")) Start(IEBurst(param->shotParam1, param->shotParam2, aim, cease));
}

// Spreads the shots evenly from the start: 4 shots in 2 seconds leave at 0, 0.5, 1 and 1.5. With a
// count of 0 the loop is not entered, so nothing is divided by zero.
rt::Routine EnemyParameter::IEBurst(float shotNum, float duration, Aim aim, Cease cease) {
  for (int i = 0; static_cast<float>(i) < shotNum && !(isEnd && cease == Cease::WithMovement); ++i) {
    aim == Aim::AtPlayer ? ShotToPlayer() : ShotToFront();
    co_await rt::Seconds(duration / shotNum);
  }
}

// Rebuilds one member list on each call, so an earlier result changes under its holder. Entries
// may be unset.
const std::vector<rt::Ref<rt::Transform>>& EnemyParameter::GetShotPositionList() {
  listShotPosition.assign(1, shotPosition);
  listShotPosition.insert(listShotPosition.end(), shotPositions.begin(), shotPositions.end());
  return listShotPosition;
}

template <class Fire>
void EnemyParameter::ForEachMuzzle(Fire fire) {
  const auto& muzzles = GetShotPositionList();
  // An unset first muzzle stands for the body only when there is no other.
  const size_t first = !muzzles[0] && muzzles.size() > 1 ? 1 : 0;
  // With none, A and B, it fires from A and B; with a single unset muzzle, from the body. The
  // callback must not call GetShotPositionList, which would rebuild the list during the loop.
  for (size_t i = first; i < muzzles.size(); ++i) fire(muzzles[i] ? *muzzles[i] : body());
}

void EnemyParameter::ShotToPlayer() {
  const rt::Ref<ObjectCharacter> target = GetTargetPlayerChara();
  ForEachMuzzle([&](const rt::Transform& muzzle) {
    EnemyBullet bullet(*this, shotData, (target ? target->transform() : transform()).parent(),
                       muzzle.position());
    // With no craft to aim at, the bullet follows the enemy's own rotation.
    if (!target) {
      bullet.Turn(transform().rotation());
    } else if (&muzzle == &body()) {
      // A shot from the body takes its direction as a difference of positions in the parent's
      // space, so a body apart from the root is converted first.
      bullet.Aim(target->pos() - (enemyBody ? InParentSpaceOf(transform(), muzzle.position()) : pos()));
    } else {
      bullet.Aim(muzzle.position(), *target);
    }
    bullet.Fire();
  });
}

void EnemyParameter::ShotToFront() {
  // Worked out once, so the bullets of all muzzles leave in parallel.
  const rt::Quat facing =
      enemyBody ? enemyBody->rotation() * rt::FromEuler(BODY_TO_BULLET_ANGLES) : transform().rotation();
  ForEachMuzzle([&](const rt::Transform& muzzle) {
    EnemyBullet(*this, shotData, transform().parent(), muzzle.position())
        .Turn(facing)
        .JoinTarget(GetTargetPlayerTransform())
        .Fire();
  });
}

// Dying

bool EnemyParameter::BreakUp() {
  // With a delay of 2, the first call marks the fall and goes on, and a second one finds the mark
  // and stops. With a delay of 0 there is no fall and the mark stays false.
  if (std::exchange(isFalling, explosionDereteDelay > 0)) return false;
  isEnd = true;
  if (enableItemDrop()) {
    using Drop = Common::ITEM_DROP;
    const rt::Vec3 axis = ObjectItem::GetDropItemAxis(*this);
    float delay = 0;
    for (const shooting::ItemType item : dropItem) {
      const rt::Vec3 direction = RotateVector(axis, rt::Random::Float(-Drop::randAngle, Drop::randAngle));
      DropItem(item, direction, body().position(), rt::Random::Float(-Drop::randDistance, Drop::randDistance),
               delay);
      // The items pop out one after another: the third waits twice popDelay.
      delay += Drop::popDelay;
    }
  }
  // An id below the default is raised to it.
  explosionEffId = std::max(explosionEffId, Stage::DEFAULT_EXPLOSION_EFFECT);
  return true;
}

void EnemyParameter::Explosion() {
  if (!BreakUp()) return;
  if (explosionDereteDelay > 0) {
    // Tells Delete to schedule the crash effect for the end of the fall.
    isDeadEffect = true;
    DeadEffect();
  }
  SoundManager::CallSE("ENEMY_EXPL");
  Explosion(body());
}

void EnemyParameter::DeadEffect() {
  // Must come first: a movement routine left running would pull the wreck back to its path, and
  // stopping later would end the fall started below.
  StopRoutines();
  EnableColliders(false);
  if (moveAnimator) moveAnimator->enabled(false);
  const float pitch = rt::Random::Float(-MAX_WRECK_TILT, MAX_WRECK_TILT);
  const float roll = rt::Random::Float(-MAX_WRECK_TILT, MAX_WRECK_TILT);
  Start(IEDeadEffect({pitch, roll, 0}));
}

rt::Routine EnemyParameter::IEDeadEffect(rt::Vec3 tilt) {
  const float delay = explosionDereteDelay;
  co_await rt::NextFrame();
  for (float time = 0; time < delay - FALL_END_MARGIN; time += rt::Time::STEP) {
    co_await rt::NextPhysicsStep();
    // Each step takes its share of the whole fall, so the depth hardly depends on the delay. With
    // a delay of 2 the loop covers about 1.95 seconds, some 97.5% of the 19.6 units and of the
    // tilt.
    const float share = rt::Time::STEP / delay;
    transform().Move(rt::FORWARD * (gravity * share));
    transform().Turn(tilt * share);
  }
}

void EnemyParameter::ExplosionEffect() {
  EffectManager::Call(explosionEffId, body(), false, ObjectShot::Parent::Enemy);
}

void EnemyParameter::Delete(float delay) {
  // The flag is cleared as it is read, so a second Delete does not schedule a second crash.
  if (std::exchange(isDeadEffect, false)) CallLater("ExplosionEffect", delay);
  ObjectCharacter::Delete(delay);
}

void EnemyParameter::DeleteOther() { DestroyPath(); }

// The target

void EnemyParameter::OnPlayerDead(int player) {
  // Only the loss of the current target matters, and the aim stays put if the other player has no
  // craft.
  if (player == nowTarget && CraftOf(1 - player)) nowTarget = 1 - player;
}

void EnemyParameter::OnEndContinue() {
  if (!IsPlaying(nowTarget) && IsPlaying(1 - nowTarget)) nowTarget = 1 - nowTarget;
}

rt::Ref<ObjectCharacter> EnemyParameter::GetTargetPlayerChara() {
  // Checking on each request lets callers skip it, but the result can still be null when neither
  // craft exists.
  OnEndContinue();
  return CraftOf(nowTarget);
}

rt::Ref<rt::Transform> EnemyParameter::GetTargetPlayerTransform() {
  const rt::Ref<ObjectCharacter> target = GetTargetPlayerChara();
  return target ? &target->transform() : nullptr;
}

rt::Vec3 EnemyParameter::GetTargetPlayerPos() {
  const rt::Ref<ObjectCharacter> target = GetTargetPlayerChara();
  return target ? target->pos() : rt::ZERO;
}
