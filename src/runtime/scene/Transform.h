#pragma once

#include <string_view>

#include "runtime/scene/Component.h"

namespace rt {

/// What stays as it is when an object changes its parent.
enum class Keep { World, Local };

/// The axes along which a move or turn is measured: the object's own or the world's.
enum class Space { Own, World };

/// An object's place, and its place in the tree. A value that is not finite is refused with an error.
class Transform : public Component {
 public:
  /// Walks the children in order. The one at hand may be moved to another parent meanwhile.
  class Children {
   public:
    explicit Children(Transform* first) : child(first), next(first ? first->nextSibling : nullptr) {}

    Children begin() const { return *this; }
    std::nullptr_t end() const { return nullptr; }
    Transform& operator*() const { return *child; }
    void operator++() { *this = Children(next); }
    bool operator==(std::nullptr_t) const { return child == nullptr; }

   private:
    Transform* child;
    Transform* next;
  };

  /// Offers content the operation `SetActive`, which shows or hides the object.
  static void Describe(Type<Transform>& type);

  Vec3 localPosition() const { return _localPosition; }
  void localPosition(Vec3 value);
  Quat localRotation() const { return _localRotation; }
  void localRotation(Quat value);
  Vec3 localScale() const { return _localScale; }
  void localScale(Vec3 value);
  /// Euler angles, which read back in [0, 360).
  Vec3 localAngles() const { return ToEuler(_localRotation); }
  void localAngles(Vec3 degrees) { localRotation(FromEuler(degrees)); }

  Vec3 position() const { return Vec3(worldMatrix()[3]); }
  void position(Vec3 value);
  Quat rotation() const;
  void rotation(Quat value);
  Vec3 angles() const { return ToEuler(rotation()); }
  void angles(Vec3 degrees) { rotation(FromEuler(degrees)); }
  /// The scale in the world along the object's own axes, ignoring any skew.
  Vec3 worldScale() const;

  Vec3 right() const { return rotation() * RIGHT; }
  Vec3 up() const { return rotation() * UP; }
  Vec3 forward() const { return rotation() * FORWARD; }

  const Mat4& worldMatrix() const {
    if (isStale) Refresh();
    return _worldMatrix;
  }
  /// Changes whenever the world matrix may have, so that others can cache what they derive from it.
  std::uint32_t revision() const {
    if (isStale) Refresh();
    return _revision;
  }

  Vec3 PointToWorld(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1)); }
  /// Zero along an axis whose scale is zero.
  Vec3 PointToLocal(Vec3 world) const;
  Vec3 DirectionToWorld(Vec3 local) const { return rotation() * local; }
  Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(rotation()) * world; }

  /// Moves by a distance in world units.
  void Move(Vec3 offset, Space space = Space::Own);
  void Turn(Vec3 degrees, Space space = Space::Own);
  /// Points +z at a world point.
  void LookAt(Vec3 point, Vec3 up = UP);

  Ref<Transform> parent() const { return _parent; }
  /// Becomes the last child of `parent`, in its scene; with none, a root of the scene that it is in.
  void SetParent(Ref<Transform> parent, Keep keep);
  Transform& root();
  /// True also for `ancestor` itself.
  bool IsWithin(const Transform& ancestor) const;

  Children children() const { return Children(firstChild); }
  int childCount() const { return _childCount; }
  Ref<Transform> Child(int index) const;
  /// The descendant at a path such as "Body/Rotor", active or not; "" and "." are this one, ".." its parent.
  Ref<Transform> Find(std::string_view path);

 private:
  friend class Object;

  void Refresh() const;
  void Invalidate();
  void Link(Transform& parent);
  void Unlink();

  Vec3 _localPosition;
  Quat _localRotation;
  Vec3 _localScale = ONE;

  mutable bool isStale = true;
  mutable std::uint32_t _revision = 0;
  mutable Quat worldRotation;
  mutable Mat4 _worldMatrix;

  Transform* _parent = nullptr;
  Transform* firstChild = nullptr;
  Transform* lastChild = nullptr;
  Transform* nextSibling = nullptr;
  Transform* previousSibling = nullptr;
  int _childCount = 0;
};

}  // namespace rt
