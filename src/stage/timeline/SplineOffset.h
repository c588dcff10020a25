#pragma once

#include <optional>

#include "runtime/animation/Spline.h"
#include "runtime/scene/Object.h"

namespace rt {
class NodePath;
}

/// Rides a spline through the nodes of a path at an even pace, facing ahead. A clip animates `offset`.
class SplineOffset : public rt::Component {
 public:
  static void Describe(rt::Type<SplineOffset>& type);

  rt::Ref<rt::NodePath> path;
  float offset = 0;               ///< The fraction of the length, 0..1.
  float rotateDistance = 0.001F;  ///< How far ahead it looks, as such a fraction.

  /// A path without nodes is ignored.
  void SetPath(rt::Ref<rt::NodePath> value);
  /// The place, local or not as the path is, and the facing in the world at a fraction of the length.
  void GetTransValue(float fraction, rt::Vec3& pos, rt::Vec3& forward) const;
  /// Puts this object, or one that follows it, at a fraction of the length.
  void Place(rt::Transform& rider, float fraction) const;

  rt::Vec3 position() const { return isLocal() ? transform().localPosition() : transform().position(); }
  bool isLocal() const;
  bool isEmptyNode() const;
  /// The spline's length; 0 without one.
  float distance() const { return lts ? lts->length() : 0; }

 protected:
  void OnActivate() override { BuildSpline(); }
  void OnFrame() override;
  void OnAfterFrame() override;

 private:
  void BuildSpline();

  std::optional<rt::Spline> lts;
  bool isFailureLogged = false;
};
