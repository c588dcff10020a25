/*
 * Eases a transform back to its local origin during root motion, and moves a bit between its boss
 * and points of the play field by blending two local positions with `offset`.
 */
#include "enemies/bosses/St6BossParts.h"

#include "enemies/Indexes.h"
#include "enemies/bosses/BossChecks.h"
#include "runtime/animation/Animator.h"
#include "stage/objects/ObjectBase.h"
#include "stage/timeline/PlayField.h"

void St6Boss1stApply::Describe(rt::Type<St6Boss1stApply>& type) { RT_FIELDS(type, t_pos, anim); }
RT_REGISTER(St6Boss1stApply);

void St6Boss1stApply::OnFrame() {
  constexpr float DAMPING = 0.25F;
  // The damping works per frame, not per second, so it has to be skipped while the clock stands
  // still.
  if (!anim || !t_pos || !anim->rootMotion || rt::Time::delta() == 0) return;
  // If nothing else moves the transform, this halves the position each frame: 8 becomes (8 + 8) *
  // 0.25 = 4, then 2.
  old_pos = (t_pos->localPosition() + old_pos) * DAMPING;
  t_pos->localPosition(old_pos);
}

void St6Boss2ndBit::Describe(rt::Type<St6Boss2ndBit>& type) {
  RT_FIELDS(type, offset, targetPos, isRotateMove, rotMoveLength, rotMoveSpeed, rotMoveCondition);
  RT_OPERATIONS(type, Move, MoveReturn);
}
RT_REGISTER(St6Boss2ndBit);
RT_REGISTER(St6Boss2ndBitTypeA);

void St6Boss2ndBit::OnCreate() {
  parentOrigin = transform().parent();
  posOrigin = transform().localPosition();
  enabled(false);
}

void St6Boss2ndBit::Move(int id) {
  tgtId = id;
  StartMove(PlayField::root(), false);
}

void St6Boss2ndBit::MoveReturn() { StartMove(parentOrigin, true); }

void St6Boss2ndBit::StartMove(rt::Ref<rt::Transform> parent, bool isReturn) {
  // The world position is kept and the local one read afterwards, so the path starts where the bit
  // is, in the new parent's space.
  transform().SetParent(parent, rt::Keep::World);
  posFrom = transform().localPosition();
  isMoveReturn = isReturn;
  angle = rotMoveCondition;
}

void St6Boss2ndBit::OnFrame() {
  offset = rt::Clamp01(offset);
  rt::Vec3 place = rt::Lerp(posFrom, isMoveReturn ? posOrigin : targetPos.at(tgtId), offset);
  if (isRotateMove) {
    angle += rotMoveSpeed * rt::Time::delta();
    // The circle is added at both ends of the path too, so at offset 1 the bit still circles its
    // target.
    place += ObjectBase::GetVector(angle) * rotMoveLength;
  }
  transform().localPosition(place);
}

void St6Boss2ndBit::Verify() {
  for (const BossChecks::Event& event : BossChecks::EventsFor(*this)) {
    // OnFrame looks the id up with `at`, which throws when it is out of range, so the ids in
    // events are checked here.
    if (event.operation == "Move") RequireIndex(*this, "targetPos", targetPos, event.number());
  }
}
