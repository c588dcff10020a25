/*
 * Stores each transform's local values and derives its world matrix and rotation only when they
 * are read. The local setters mark the transform and all below it as stale, and the next read
 * refreshes it from its parent. The world setters convert into the parent's space and go through
 * the local ones, so the same checks apply. Siblings form a doubly linked list that Link and
 * Unlink maintain.
 */
#include "runtime/scene/Transform.h"

#include "runtime/scene/Object.h"

namespace rt {
namespace {

/// Division by a scale, where a zero scale gives zero.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
  // Scales this close to zero count as zero: (6, 4, 5) over (2, 0, 1) gives (3, 0, 5), with no
  // infinity.
  constexpr float SMALLEST_SCALE = 1e-12F;
  for (int axis = 0; axis < 3; ++axis) {
    value[axis] = std::abs(scale[axis]) > SMALLEST_SCALE ? value[axis] / scale[axis] : 0;
  }
  return value;
}

}  // namespace

void Transform::Describe(Type<Transform>& type) {
  type.Operation(
      "SetActive", +[](Transform& transform, bool isActive) { transform.object().active(isActive); });
}
RT_REGISTER(Transform);

void Transform::localPosition(Vec3 value) {
  if (value == _localPosition) return;
  if (!IsFinite(value)) [[unlikely]]
    return ReportError("position is not finite");
  _localPosition = value;
  Invalidate();
}

void Transform::localRotation(Quat value) {
  if (value == _localRotation) return;
  const float lengthSquared = glm::dot(value, value);
  if (!std::isfinite(lengthSquared)) [[unlikely]]
    return ReportError("rotation is not finite");
  // Turning again and again would otherwise let rounding errors grow into a scale.
  constexpr float TOLERANCE = 1e-5F;
  // A squared length of 1.000004 passes as it is, while 1.02 is normalized.
  _localRotation = std::abs(lengthSquared - 1) < TOLERANCE ? value : glm::normalize(value);
  Invalidate();
}

void Transform::localScale(Vec3 value) {
  if (value == _localScale) return;
  if (!IsFinite(value)) [[unlikely]]
    return ReportError("scale is not finite");
  _localScale = value;
  Invalidate();
}

void Transform::position(Vec3 value) { localPosition(_parent ? _parent->PointToLocal(value) : value); }

Quat Transform::rotation() const {
  if (isStale) Refresh();
  return worldRotation;
}

void Transform::rotation(Quat value) {
  // The conjugate of a unit quaternion is its inverse, so this takes the parent's turn off: 120
  // degrees wanted below a parent turned by 90 about the same axis leaves 30.
  localRotation(_parent ? glm::conjugate(_parent->rotation()) * value : value);
}

Vec3 Transform::worldScale() const {
  // Must come before worldRotation is read, as it refreshes that too.
  const Mat4& matrix = worldMatrix();
  const glm::mat3 axes = glm::mat3_cast(worldRotation);
  return {glm::dot(axes[0], Vec3(matrix[0])), glm::dot(axes[1], Vec3(matrix[1])),
          glm::dot(axes[2], Vec3(matrix[2]))};
}

Vec3 Transform::PointToLocal(Vec3 world) const {
  // Undoes one level at a time from the root down, so no matrix is inverted and a zero scale costs
  // only its own axis. With position (1, 0, 0), scale 2 and no rotation, (5, 0, 0) becomes (2, 0,
  // 0).
  const Vec3 inParent = _parent ? _parent->PointToLocal(world) : world;
  return Unscaled(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::Move(Vec3 offset, Space space) {
  position(position() + (space == Space::Own ? DirectionToWorld(offset) : offset));
}

void Transform::Turn(Vec3 degrees, Space space) {
  if (space == Space::Own) {
    localRotation(_localRotation * FromEuler(degrees));
  } else {
    rotation(FromEuler(degrees) * rotation());
  }
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - position());
  if (direction != ZERO) rotation(LookRotation(direction, up));
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
  Transform* newParent = parent.get();
  if (newParent == _parent) return;
  // A cycle would make the walks up through `_parent` endless.
  if (newParent && newParent->IsWithin(*this)) return ReportError("cannot become its own descendant");

  if (keep == Keep::World) {
    // World values have to be read before Place changes the parent.
    const Vec3 place = position();
    const Quat turn = rotation();
    const Vec3 size = worldScale();
    object().Place(newParent, &object().scene());
    position(place);
    rotation(turn);
    // With a local scale of one, worldScale() reads what the new parents contribute: to keep size
    // 6 below a scale of 2, the local scale becomes 3. The rotation is set first because the scale
    // is measured along the object's own axes.
    localScale(ONE);
    localScale(Unscaled(size, worldScale()));
  } else {
    object().Place(newParent, newParent ? nullptr : &object().scene());
  }
  // Comes last, so that the hooks it runs see the final place.
  object().Reconcile();
}

Transform& Transform::root() { return _parent ? _parent->root() : *this; }

bool Transform::IsWithin(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Transform> Transform::Child(int index) const {
  for (Transform& child : children()) {
    if (index-- == 0) return child;
  }
  return nullptr;
}

Ref<Transform> Transform::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  Transform* next = nullptr;
  if (name.empty() || name == ".") {
    next = this;
  } else if (name == "..") {
    next = _parent;
  } else {
    next = firstChild;
    while (next && next->object().name() != name) next = next->nextSibling;
  }
  // "Body/Rotor" finds the child Body, then asks it for "Rotor". The first child of a name is
  // taken, and a later namesake is not tried if the rest of the path fails there.
  if (!next || slash == std::string_view::npos) return next;
  return next->Find(path.substr(slash + 1));
}

void Transform::Refresh() const {
  if (_parent) {
    // Refreshes the ancestors first, including the parent's worldRotation, which is read directly
    // below.
    const Mat4& above = _parent->worldMatrix();
    const glm::mat3 axes = glm::mat3_cast(_localRotation);
    const auto inWorld = [&](Vec3 v) { return above[0] * v.x + above[1] * v.y + above[2] * v.z; };
    for (int axis = 0; axis < 3; ++axis) _worldMatrix[axis] = inWorld(axes[axis] * _localScale[axis]);
    _worldMatrix[3] = inWorld(_localPosition) + above[3];
    worldRotation = _parent->worldRotation * _localRotation;
  } else {
    _worldMatrix = Compose(_localPosition, _localRotation, _localScale);
    worldRotation = _localRotation;
  }
  // Counts refreshes, not changes: several setters between two reads raise it once.
  ++_revision;
  isStale = false;
}

void Transform::Invalidate() {
  // Below a stale transform everything is stale already.
  if (isStale) return;
  // Marking the whole subtree here, and refreshing parents before children, is what keeps the
  // early return above valid.
  isStale = true;
  for (Transform* child = firstChild; child; child = child->nextSibling) child->Invalidate();
}

// Expects a transform without siblings, as Unlink leaves it, since nextSibling is not reset here.
void Transform::Link(Transform& parent) {
  _parent = &parent;
  previousSibling = std::exchange(parent.lastChild, this);
  (previousSibling ? previousSibling->nextSibling : parent.firstChild) = this;
  ++parent._childCount;
}

// Needs a parent; a missing neighbour means that the parent's first or last link must change
// instead.
void Transform::Unlink() {
  (previousSibling ? previousSibling->nextSibling : _parent->firstChild) = nextSibling;
  (nextSibling ? nextSibling->previousSibling : _parent->lastChild) = previousSibling;
  --_parent->_childCount;
  _parent = nextSibling = previousSibling = nullptr;
}

}  // namespace rt
