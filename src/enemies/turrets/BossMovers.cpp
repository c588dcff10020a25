/*
 * Moves the characters of a boss's drones and missiles frame by frame, and picks a turning
 * animation to match. The movers reach their character through character() and do nothing without
 * one. BossMove2D works between two stored points that its SetMoveTo operations replace, while the
 * others build their motion from speeds and angles. After moving, they may delete a character that
 * has left the screen.
 */
#include "enemies/turrets/BossMovers.h"

#include "enemies/bosses/BossAnimationHelpers.h"
#include "enemies/bosses/BossAnimator.h"
#include "enemies/bosses/BossChecks.h"
#include "enemies/bosses/EventTexts.h"
#include "enemies/enemies/EnemyParameter.h"
#include "stage/timeline/CameraRect.h"

void BossMover::Describe(rt::Type<BossMover>& type) { RT_FIELDS(type, screenScaleBorder); }

rt::Ref<ObjectCharacter> BossMover::character() {
  // The result is kept after the first success, while a failed search is repeated on the next
  // call. FindCharacter is virtual so that a mover can look elsewhere.
  if (!_character) _character = FindCharacter();
  return _character;
}

rt::Ref<ObjectCharacter> BossMover::FindCharacter() const { return object().Get<ObjectCharacter>(); }

// Uses character() without a test, so a caller must have found one first. With no CameraRect
// nothing is deleted.
void BossMover::DeleteIfOutside() {
  rt::Vec2 crossing;
  if (CameraRect::Instance &&
      !CameraRect::Instance->JudgeInScreen(rt::Vec2(character()->pos()), crossing, screenScaleBorder)) {
    character()->DeleteEx();
  }
}

void BossMove2D::Describe(rt::Type<BossMove2D>& type) {
  type.Extends<BossMover>();
  RT_FIELDS(type, offset, isMove, isRotate, isLockPlayer, isLockFowerd, isMoveSpeed, rotTime, moveSpeed,
            rotTo, isDeleteScreenOut);
  RT_OPERATIONS(type, SetMoveToX, SetMoveToY, SetMoveToZ, SetMoveToStr, SetMoveToPlayer, ApplyRootMotion);
  // An event has one argument, so its three numbers come as a text.
  type.Operation("SetMoveTo", &BossMove2D::SetMoveToStr);
}
RT_REGISTER(BossMove2D);

void BossMove2D::OnFrame() {
  const auto moved = character();
  if (!moved) return;
  if (isMove && isMoveSpeed) {
    // Only the direction between the two points counts, so the pace doesn't depend on their
    // distance: at a moveSpeed of 50, a frame of 0.02 s covers 1 unit.
    moved->pos(moved->pos() + rt::Normalized(_posTo - _posFrom) * moveSpeed * rt::Time::delta());
  } else if (isMove) {
    offset = rt::Clamp01(offset);
    moved->pos(rt::Lerp(_posFrom, _posTo, offset));
  }
  if (isRotate) Turn(*moved);
  if (isDeleteScreenOut) DeleteIfOutside();
}

void BossMove2D::Turn(ObjectCharacter& moved) const {
  float goal = rotTo;
  if (isLockPlayer && EnemyParameter::GetTargetPlayerTransform())
    goal = ObjectBase::GetTargetAngle(moved.pos(), EnemyParameter::GetTargetPlayerPos());
  // Tested last, so that it overrides the lock on the player.
  if (isLockFowerd) goal = ObjectBase::GetTargetAngle(_posFrom, _posTo);
  const float angle = moved.angle().z;
  float velocity = 0;
  // The goal is given as the current angle plus the difference, so the turn takes the short way:
  // from 350 to 10 it aims at 370.
  moved.angle(
      {0, 0, rt::Damp(angle, angle + rt::AngleBetween(angle, goal), velocity, rotTime, rt::Time::delta())});
}

void BossMove2D::MoveTo(rt::Vec3 goal) {
  if (!character()) return;
  // The leg starts from where the character is now, even if an earlier one was unfinished. The
  // offset is left as it stands.
  _posFrom = character()->pos();
  _posTo = goal;
}

void BossMove2D::SetMoveTo(float x, float y, float z) { MoveTo({x, y, z}); }

void BossMove2D::SetMoveOnAxis(int axis, float value) {
  if (!character()) return;
  // The other two axes come from the present position and not from a pending goal. From the
  // origin, SetMoveToX(5) followed at once by SetMoveToY(3) leads to (0, 3, 0).
  rt::Vec3 goal = character()->pos();
  goal[axis] = value;
  MoveTo(goal);
}

void BossMove2D::SetMoveToStr(const std::string& text) {
  const auto goal = ParseVector(text);
  if (Require(goal.has_value(), text, "not of the form x,y,z")) MoveTo(*goal);
}

void BossMove2D::SetMoveToPlayer(float distance) {
  if (!character() || !EnemyParameter::GetTargetPlayerTransform()) return;
  const rt::Vec3 player = EnemyParameter::GetTargetPlayerPos();
  // With the player 100 units away, a distance of 30 gives a goal 70 units ahead. A distance
  // greater than the gap puts the goal behind the mover.
  MoveTo(player - rt::Normalized(player - character()->pos()) * distance);
}

void BossMove2D::ApplyRootMotion() { StartRootMotion(object()); }

void BossMoveCircle::Describe(rt::Type<BossMoveCircle>& type) {
  type.Extends<BossMover>();
  RT_FIELDS(type, rotateSpeed, radiusSpeed, startAngle);
}
RT_REGISTER(BossMoveCircle);

void BossMoveCircle::OnFrame() {
  const auto moved = character();
  if (!moved) return;
  // Zero marks the first frame after activation. Reading the start here, and not in OnActivate,
  // lets a position or startAngle that is set in between still count.
  if (enableTime == 0) {
    startPos = {moved->posX(), moved->posY(), 0};
    radius = 0;
    moved->angle({0, 0, startAngle});
  }
  moved->AddAngle(rotateSpeed * rt::Time::delta());
  radius += radiusSpeed * rt::Time::delta();
  // Placed from the fixed centre each time and not from the last position. With the defaults, one
  // second brings a turn of 90 degrees and a radius of 10.
  moved->pos(startPos + ObjectBase::RotateVector(rt::UP, moved->angle().z) * radius);
  enableTime += rt::Time::delta();
  DeleteIfOutside();
}

void BossMoveFowerd::Describe(rt::Type<BossMoveFowerd>& type) {
  type.Extends<BossMover>();
  RT_FIELDS(type, speed);
}
RT_REGISTER(BossMoveFowerd);

rt::Ref<ObjectCharacter> BossMoveFowerd::FindCharacter() const {
  return object().GetInChildren<ObjectCharacter>();
}

void BossMoveFowerd::OnFrame() {
  if (!character()) return;
  character()->MoveForward(speed * rt::Time::delta());
  DeleteIfOutside();
}

void BossMoveSimple::Describe(rt::Type<BossMoveSimple>& type) {
  type.Extends<BossMover>();
  RT_FIELDS(type, speed, angle);
}
RT_REGISTER(BossMoveSimple);

void BossMoveSimple::OnFrame() {
  if (!character()) return;
  // Written on every frame, so a change of the field takes effect at once and any other turn of
  // the character is undone.
  character()->angle({0, 0, angle});
  character()->MoveForward(speed * rt::Time::delta());
  DeleteIfOutside();
}

void BossMoveAnimation::Describe(rt::Type<BossMoveAnimation>& type) {
  RT_FIELDS(type, animator, move, fowerdAnim, backAnim, leftAnim, rightAnim);
  RT_OPERATIONS(type, ChangeMoveAnim);
}
RT_REGISTER(BossMoveAnimation);

void BossMoveAnimation::ChangeMoveAnim() {
  constexpr float AHEAD = 22.5F;
  constexpr float ASIDE = 180 - AHEAD;
  const auto* own = object().As<ObjectBase>();
  if (!animator || !move || !Require(own != nullptr, "an ObjectBase", "missing")) return;
  const float turn = rt::AngleBetween(own->angle().z, move->rotTo);
  const std::string& side = turn > 0 ? rightAnim : leftAnim;
  // The turn falls into three sectors: 10 plays fowerdAnim, -90 plays leftAnim and 170 plays
  // backAnim.
  animator->AnimatorAnim(0, std::abs(turn) < AHEAD ? fowerdAnim : std::abs(turn) <= ASIDE ? side : backAnim);
}

void BossMoveAnimation::Verify() {
  for (const std::string& state : {fowerdAnim, backAnim, leftAnim, rightAnim})
    BossChecks::RequireState(*this, animator, state);
}
