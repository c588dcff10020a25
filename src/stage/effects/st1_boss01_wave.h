#pragma once

#include <vector>

#include "runtime/scene/Object.h"

/// Builds the mesh of a ship's wake, by default a flat trapezoid, for the renderer on this object.
class st1_boss01_wave : public rt::Component {
 public:
  static void Describe(rt::Type<st1_boss01_wave>& type);

  std::vector<rt::Vec3> newVertices{{2, 0, 5}, {-2, 0, 5}, {-5, 0, -5}, {5, 0, -5}};
  std::vector<rt::Vec2> newUV{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  std::vector<int> newTriangles{2, 1, 3, 1, 0, 3};

 protected:
  void OnFirstFrame() override;
};
