/*
 * Turns bosses and their pieces in relation to the player, in two independent components.
 * BossLockPlayer works after the frame and turns either a character in field angles or its own
 * object in the world, at once or gradually. BossRotateLookAt is switched by events, and its frame
 * step then either follows the aim or eases the piece back to the angles it had at creation.
 */
#include "enemies/bosses/BossFacing.h"

#include "enemies/enemies/EnemyParameter.h"
#include "runtime/host/Strings.h"

void BossLockPlayer::Describe(rt::Type<BossLockPlayer>& type) {
  RT_FIELDS(type, upward, axis, isFixedLock, rotateSpeed, conditionAngle, isGameSpace);
}
RT_REGISTER(BossLockPlayer);

void BossLockPlayer::OnAfterFrame() {
  // The character is looked up when the reference is empty and kept from then on, so the search
  // does not run each frame.
  if (!_obj) _obj = object().GetInChildren<ObjectCharacter>();
  const auto player = EnemyParameter::GetTargetPlayerTransform();
  if (!_obj || !player) return;
  if (isGameSpace) {
    TurnOnField();
  } else {
    TurnInWorld(*player);
  }
}

void BossLockPlayer::TurnOnField() {
  const float aim = ObjectBase::GetTargetAngle(_obj->gamePosition(), EnemyParameter::GetTargetPlayerPos());
  if (isFixedLock) return _obj->angle(axis * (aim + conditionAngle));
  // The turn is a step from 0 towards the remaining angle, capped by the speed: at 15 degrees a
  // second and a frame of 0.02 seconds, it is at most 0.3 degrees.
  const float turn = rt::Approach(0, rt::AngleBetween(_obj->angle().z, aim), rotateSpeed * rt::Time::delta());
  _obj->angle(_obj->angle() + axis * turn);
}

void BossLockPlayer::TurnInWorld(const rt::Transform& player) {
  rt::Vec3 direction = player.position() - transform().position();
  // Dropping the height keeps the aim level, so a player above or below does not tilt the object.
  direction.y = 0;
  const rt::Quat aim =
      rt::FromEuler(rt::ToEuler(rt::LookRotation(direction, upward)) + axis * conditionAngle);
  if (isFixedLock) return transform().rotation(aim);
  // The timer is the blend weight. It grows to 1 over a second of turning and stays there, after
  // which the object takes the aim in full each frame. rotateSpeed plays no part in this mode.
  timer = std::min(timer + rt::Time::delta(), 1.0F);
  transform().rotation(rt::Lerp(transform().rotation(), aim, timer));
}

void BossRotateLookAt::Describe(rt::Type<BossRotateLookAt>& type) {
  RT_FIELDS(type, target, change, up, gap, speed, distance);
  RT_OPERATIONS(type, BossRotateLookAtLookStart, BossRotateLookAtLookPause, BossRotateLookAtLookEnd);
}
RT_REGISTER(BossRotateLookAt);

void BossRotateLookAt::OnCreate() {
  // These angles are the rest pose that LookEnd returns to, so the target must already stand in it
  // when this component is created.
  if (Require(bool(target), "target")) resetQuaternion_eulerAngles = target->transform().localAngles();
}

void BossRotateLookAt::BossRotateLookAtLookStart(const std::string& rotate) {
  if (isPlay) return;
  ReadGaps(rotate);
  // isSet only matters while isPlay is false, where it means "ease back to rest". The first frame
  // of Look clears it, so a later pause leaves the piece where it is.
  isPlay = isSet = true;
}

void BossRotateLookAt::BossRotateLookAtLookPause(const std::string& rotate) {
  isPlay = !isPlay;
  ReadGaps(rotate);
}

void BossRotateLookAt::BossRotateLookAtLookEnd() {
  if (!isPlay) return;
  isPlay = false;
  isSet = true;
}

void BossRotateLookAt::ReadGaps(std::string_view text) {
  // The search starts at the second character, so text without a comma there or later leaves the
  // gap alone. "10,,30" sets x and z and keeps y.
  if (text.find(',', 1) == std::string_view::npos) return;
  const auto pieces = rt::Split(text, ',');
  for (int axis = 0; axis < 3 && axis < std::ssize(pieces); ++axis)
    gap[axis] = rt::ParseFloat(pieces[axis]).value_or(gap[axis]);
}

void BossRotateLookAt::OnFrame() {
  if (!player) {
    if (const auto craft = EnemyParameter::GetTargetPlayerChara()) player = craft->object();
  }
  if (!player || !target) return;
  if (isPlay) {
    isSet = false;
    Look();
  } else if (isSet) {
    BlendTowards(rt::FromEuler(resetQuaternion_eulerAngles));
  }
}

void BossRotateLookAt::Look() {
  rt::Transform& piece = target->transform();
  // The line runs from the player to the piece, so its forward direction points away from the
  // player.
  const rt::Vec3 line = rt::ToEuler(rt::LookRotation(piece.position() - player->transform().position(), up));
  rt::Vec3 angles = piece.localAngles();
  for (int axis = 0; axis < 3; ++axis) {
    if (change[axis] != 0) angles[axis] = line[axis] + gap[axis];
  }
  const rt::Quat aim = rt::FromEuler(angles);
  // The aim is converted back from the quaternion because a sum such as 350 + 20 gives 370 in
  // angles, while the piece would report the same pose within one turn.
  const auto isFar = [&] { return glm::distance(piece.localAngles(), rt::ToEuler(aim)) > distance; };
  if (isFar()) BlendTowards(aim);
  // Measured anew after the blend, so the piece can snap in the very frame that brings it close
  // enough. Blending alone would keep closing a fraction of the gap.
  if (!isFar()) piece.localRotation(aim);
}

void BossRotateLookAt::BlendTowards(rt::Quat goal) const {
  rt::Transform& piece = target->transform();
  // The weight is a share of what remains: at speed 1 and a frame of 0.02 seconds it covers 2
  // percent, so the motion slows as it nears the goal.
  piece.localRotation(rt::Lerp(piece.localRotation(), goal, rt::Time::delta() * speed));
}
