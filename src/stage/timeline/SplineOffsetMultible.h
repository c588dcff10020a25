#pragma once

#include <vector>

#include "runtime/scene/Object.h"

namespace rt {
class NodePath;
}
class SplineOffset;

/// Switches a SplineOffset between paths. A clip animates `pathId`.
class SplineOffsetMultible : public rt::Component {
 public:
  static void Describe(rt::Type<SplineOffsetMultible>& type);

  rt::Ref<SplineOffset> tween;
  std::vector<rt::Ref<rt::NodePath>> paths;
  float pathId = 0;

 protected:
  void OnFrame() override;

 private:
  int currentId = -1;
};
