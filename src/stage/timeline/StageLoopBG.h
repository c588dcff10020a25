#pragma once

#include <vector>

#include "runtime/scene/Object.h"

class BossParameterBase;

/// Endless scenery: it moves along `axis`, and the section that has passed jumps to the far end.
class StageLoopBG : public rt::Component {
 public:
  static void Describe(rt::Type<StageLoopBG>& type);

  rt::Vec3 axis = rt::UP;
  float speed = 100;  ///< Units a second.
  std::vector<rt::Ref<rt::Transform>> loopObjTrans;
  rt::Vec3 gridSize;                         ///< From one section to the next, against `axis`.
  rt::Ref<BossParameterBase> baseParameter;  ///< Optional.
  float brake = 0;                           ///< The speed lost each frame while that boss explodes.

  void SetSpeed(float value) { speed = value; }

 protected:
  void OnActivate() override;
  void OnFrame() override;

 private:
  float move = 0;         ///< Since the last jump.
  std::size_t index = 0;  ///< The section that jumps next.
};
