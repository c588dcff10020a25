#pragma once

#include <span>

#include "core/data/ItemRecords.h"
#include "stage/objects/ObjectBase.h"

namespace rt {
class Animator;
class MeshRenderer;
class SphereCollider;
}  // namespace rt
class ObjectCharacter;

/// A pickup. It grows in, steers towards the nearer craft and is taken by touching one.
class ObjectItem : public ObjectBase {
 public:
  static constexpr float AnimateScale = 0.75F;  ///< Its size while a character carries it.

  static void Describe(rt::Type<ObjectItem>& type);

  rt::Ref<rt::Animator> anim;
  rt::Ref<rt::Transform> transModel;
  rt::Ref<rt::SphereCollider> collider;
  rt::Ref<rt::MeshRenderer> renderInside;
  rt::Ref<rt::MeshRenderer> renderOutside;
  shooting::ItemType type = shooting::ItemType::PowerUp;
  bool onAwake = false;  ///< For an item placed in a scene: it sets itself up as `type`.
  float speed = 15;
  float speedDraw = 0.075F;  ///< How far it turns towards its goal each frame, 0..1.

  /// One item, put `distLength` from `worldPos` in a random direction. It waits for `delay` seconds.
  static rt::Ref<ObjectItem> CreateItemObject(rt::Ref<rt::Transform> parent, rt::Vec3 worldPos,
                                              shooting::ItemType type, rt::Vec3 direction, float distLength,
                                              float delay);
  /// A scattered group that pops out one by one.
  static void CreateItemObject(std::span<const shooting::ItemType> types, rt::Vec3 worldPos,
                               rt::Vec3 direction);
  /// The group scattered from `source` towards the nearer craft.
  static void Scatter(std::span<const shooting::ItemType> types, const rt::Transform& source);

  /// The direction to the nearer craft; up when there is none.
  static rt::Vec3 GetDropItemAxis(const rt::Transform& target);
  static rt::Vec3 GetDropItemAxis(const ObjectBase& target) { return GetDropItemAxis(target.transform()); }

  void Init(shooting::ItemType kind);
  /// Hands it to the character that carries it; none sets it free.
  void SetDrawTerget(rt::Ref<ObjectCharacter> character);
  void Delete();

  /// The direction of flight: of unit length, or zero.
  rt::Vec3 axis() const { return _axis; }
  void axis(rt::Vec3 value) { _axis = rt::Normalized(value); }
  /// How far it has grown in, 0..1.
  float scaleOffset() const { return _scaleOffset; }
  void scaleOffset(float value);
  /// Its row of the item table; null without one.
  const shooting::ITEM_PARAM* itemParam() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnContact(rt::Collider& other) override;
  /// It may have come to touch the craft while it, or the craft, was not yet ready.
  void OnContactStay(rt::Collider& other) override { OnContact(other); }

 private:
  void TakeLooks(const shooting::ITEM_PARAM& row);
  void Steer();

  rt::Vec3 _axis = rt::UP;
  int arrayId = 0;
  bool isInit = false;
  float _scaleOffset = 0;
  rt::Ref<ObjectCharacter> drawObj;
  float delay = 0;
};
