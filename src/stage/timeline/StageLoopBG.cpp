/*
 * Moves the whole row of sections and carries each one that has passed to the far end, in turn.
 * Activation lays the sections out one grid step apart and restarts the count, so index and layout
 * agree.
 */
#include "stage/timeline/StageLoopBG.h"

#include "enemies/bosses/BossParameterBase.h"

namespace {

/// Bounds the work for a grid that is absurdly small for the speed.
constexpr int MAX_JUMPS_A_FRAME = 1000;

}  // namespace

void StageLoopBG::Describe(rt::Type<StageLoopBG>& type) {
  RT_FIELDS(type, axis, speed, loopObjTrans, gridSize, baseParameter, brake);
  RT_OPERATIONS(type, SetSpeed);
}
RT_REGISTER(StageLoopBG);

void StageLoopBG::OnActivate() {
  move = 0;
  index = 0;
  for (std::size_t i = 0; i < loopObjTrans.size(); ++i) {
    if (loopObjTrans[i]) loopObjTrans[i]->localPosition(gridSize * static_cast<float>(i));
  }
}

void StageLoopBG::OnFrame() {
  if (baseParameter && baseParameter->isExplosion() && speed > 0) speed = std::max(speed - brake, 0.0F);
  const rt::Vec3 step = axis * speed * rt::Time::delta();
  transform().localPosition(transform().localPosition() + step);
  move += glm::length(step);

  const float loopCycle = glm::length(gridSize);
  if (loopCycle == 0 || loopObjTrans.empty()) return;
  // With three sections 100 apart, a movement of 120 sends section 0 on by 300 and leaves 20 in
  // `move` for the next frame. A fast frame can take several jumps.
  for (int jumps = 0; move >= loopCycle && jumps < MAX_JUMPS_A_FRAME; ++jumps) {
    if (const rt::Ref<rt::Transform> section = loopObjTrans[index])
      section->localPosition(section->localPosition() + gridSize * static_cast<float>(loopObjTrans.size()));
    move -= loopCycle;
    index = (index + 1) % loopObjTrans.size();
  }
}
