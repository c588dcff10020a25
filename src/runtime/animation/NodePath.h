#pragma once

#include <vector>

#include "runtime/animation/Spline.h"
#include "runtime/scene/Component.h"

namespace rt {

/// A row of points that other components travel along; `Spline::Through(nodes)` measures it by arc length.
class NodePath : public Component {
 public:
  static void Describe(Type<NodePath>& type);

  std::vector<Vec3> nodes;
  bool isLocal = false;  ///< The nodes are local positions of the traveller, not world positions.

  /// The point at `fraction` (held within 0..1), every segment taking an equal share.
  Vec3 PointAt(float fraction) const { return CatmullRomPoint(nodes, fraction); }
};

}  // namespace rt
