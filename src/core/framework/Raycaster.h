#pragma once

#include <limits>
#include <span>
#include <vector>

#include "runtime/physics/Ray.h"
#include "runtime/scene/Component.h"

/// Casts a ray along its object's forward direction.
class Raycaster : public rt::Component {
 public:
  static void Describe(rt::Type<Raycaster>& type);

  float length = std::numeric_limits<float>::max();

  void Init();
  /// Answers whether there is a hit within `length`; if so, `hit` is the first.
  bool Raycast(rt::RayHit& hit);
  /// Nearest first. Valid until the next call.
  std::span<const rt::RayHit> RaycastAll();

 private:
  void Aim();

  rt::Ref<rt::Transform> trans;
  rt::Ray ray;
  bool isInit = true;  ///< Init has yet to run.
  std::vector<rt::RayHit> hits;
};
