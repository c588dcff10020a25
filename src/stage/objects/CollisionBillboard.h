#pragma once

#include "runtime/scene/Object.h"

/// Lets an object above or below the game plane be hit where it is seen: it keeps its collider's centre on
/// the plane, on the camera's line of sight.
class CollisionBillboard : public rt::Component {
 public:
  /// The object's sphere, or else its capsule, or else its box.
  rt::Ref<rt::Collider> coll();

 protected:
  void OnAfterFrame() override;

 private:
  template <class Shape>
  void UseIfPresent();

  rt::Ref<rt::Collider> _coll;
  rt::Vec3* center = nullptr;  ///< That of `_coll`, and valid as long as it is.
};
