#pragma once

#include "runtime/scene/Object.h"

namespace rt {
class NodePath;
}

/// Rides a node path, facing ahead. A clip animates `offset`.
class NodePathOffset : public rt::Component {
 public:
  /// How far ahead on the path it looks.
  static constexpr float rotateRate = 0.005F;

  static void Describe(rt::Type<NodePathOffset>& type);

  rt::Ref<rt::NodePath> path;
  float offset = 0;  ///< 0..1, each segment taking an equal share.

 protected:
  void OnFrame() override;
};
