#pragma once

#include <string>

#include "core/data/ShotParent.h"
#include "core/data/ShotRecords.h"
#include "stage/objects/ObjectBase.h"

namespace rt {
class Renderer;
}

/// Every bullet of the game. Its creator places and turns a pooled copy and calls Init; it then flies by its
/// record until it hits something or leaves the field.
class ObjectShot : public ObjectBase {
 public:
  using Parent = ShotParent;

  static void Describe(rt::Type<ObjectShot>& type);

  bool isExplosionNotDelete = false;  ///< A craft's death blast leaves it alone.
  bool isRefreshNotDelete = false;    ///< Clearing the play field leaves it alone.
  std::string shotSE;                 ///< Played when it starts.

  /// A pooled copy of the record's template below `parent`, at a place in the world and ready for Init. None,
  /// with an error, when there is no template or no pool.
  static rt::Ref<ObjectShot> Create(const shooting::SHOT& record, rt::Ref<rt::Transform> parent,
                                    rt::Vec3 position, rt::Quat rotation);

  /// `isReverse` mirrors the record's swing and drift, and `swingScale` multiplies them.
  void Init(const shooting::SHOT& record, bool isReverse, Parent owner, float swingScale);
  /// With `isCallEffect` it leaves its hit effect behind.
  void Delete(bool isCallEffect);
  /// Wears down a breakable shot.
  void Damage(float power, Parent shooter);

  Parent shotParent() const { return _shotParent; }
  /// Also moves it to its owner's layer.
  void shotParent(Parent owner);
  Parent shotType() const { return _shotParent; }
  bool isBreakable() const { return data.breakable.isBreakable; }

 protected:
  void Verify() override;
  void OnFrame() override;
  void OnContact(rt::Collider& other) override;

  shooting::SHOT data;           ///< With its swing scaled and mirrored.
  float timer = 0;               ///< Seconds since Init.
  rt::Ref<rt::Renderer> render;  ///< Found at the first Init; a pooled copy keeps it.

 private:
  rt::Vec3 FlightAxis() const;

  static inline int& shotLayerP = rt::Static<int>(-1);
  static inline int& shotLayerE = rt::Static<int>(-1);

  Parent _shotParent = Parent::Player1;
  float moveAngle = 90;  ///< From the direction of flight to that of the drift.
  float life = 0;
};
