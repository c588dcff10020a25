/*
 * Gives field objects their position, angle and heading, in local or world values as isGlobal
 * says. Movement and border checks go through pos(), so a subclass that overrides it changes them
 * too. Aiming between two objects first brings both to game positions, so that their parents need
 * not match.
 */
#include "stage/objects/ObjectBase.h"

#include "stage/timeline/CameraRect.h"
#include "stage/timeline/PlayField.h"

namespace {

/// A round trip through world space leaves this much noise in z.
constexpr float PLANE_TOLERANCE = 1e-3F;
/// Below this the object is pitched so steeply that its angle about z needs the full conversion.
constexpr float MIN_PITCH_COSINE = 0.05F;

}  // namespace

void ObjectBase::Describe(rt::Type<ObjectBase>& type) { RT_FIELDS(type, isGlobal); }
RT_REGISTER(ObjectBase);

// Counts up before it assigns, so 0 remains the number of an object that was never activated. An
// override has to call this to get a new number.
void ObjectBase::OnActivate() { _obj_number = ++obj_number_master; }

rt::Vec3 ObjectBase::angle() const { return rt::ToEuler(rotation()); }

void ObjectBase::angle(rt::Vec3 degrees) {
  if (isGlobal) {
    transform().angles(degrees);
  } else {
    transform().localAngles(degrees);
  }
}

void ObjectBase::AddAngle(float degrees) {
  if (degrees != 0) angle(angle() + rt::Vec3(0, 0, degrees));
}

// Sets x and y to zero as well, so any pitch is lost.
void ObjectBase::SetAngle(rt::Vec3 direction) { angle({0, 0, GetAngle(direction)}); }

rt::Vec3 ObjectBase::forward() const {
  // Every shot asks each frame, so this avoids trigonometry: the rotation matrix holds the sine and cosine of
  // the angle about z, both times the cosine of the pitch.
  const rt::Quat q = rotation();
  const float sine = 2 * (q.x * q.y + q.w * q.z);
  const float cosine = 1 - 2 * (q.x * q.x + q.z * q.z);
  const float pitchCosine = std::sqrt(sine * sine + cosine * cosine);
  if (pitchCosine < MIN_PITCH_COSINE) return GetVector(angle().z);
  // Dividing by the pitch's cosine leaves a unit vector. For a quarter turn, sine is 1 and cosine
  // 0, which gives (-1, 0, 0), or left.
  return {-sine / pitchCosine, cosine / pitchCosine, 0};
}

rt::Vec3 ObjectBase::pos() const { return isGlobal ? transform().position() : transform().localPosition(); }

void ObjectBase::pos(rt::Vec3 value) {
  if (isGlobal) {
    transform().position(value);
  } else {
    transform().localPosition(value);
  }
}

void ObjectBase::posX(float value) { pos({value, pos().y, pos().z}); }
void ObjectBase::posY(float value) { pos({pos().x, value, pos().z}); }

// Below the field's root pos() is taken as it stands; elsewhere the world position is converted.
rt::Vec3 ObjectBase::gamePosition() const {
  const rt::Ref<rt::Transform> field = PlayField::root();
  return field && transform().IsWithin(*field) ? pos() : WorldToGamePosition(transform().position());
}

void ObjectBase::BorderCheck(float scale) {
  // An object inside the area is left alone, z included; one outside is also put at z 0.
  if (!IsInScreen(scale)) pos({CameraRect::Confine(pos(), scale), 0});
}

bool ObjectBase::IsInScreen(float scale) const { return CameraRect::Contains(pos(), scale); }

bool ObjectBase::ProjectOntoPlane() {
  // An object already on the plane answers true without a test of the play area.
  if (std::abs(pos().z) <= PLANE_TOLERANCE) return true;
  rt::Vec3 seenAt;
  if (!CameraRect::Instance || !CameraRect::Instance->WarldToGamePosition(transform().position(), seenAt))
    return false;
  pos(seenAt);
  return true;
}

float ObjectBase::GetAngle(rt::Vec3 direction) {
  // The arc tangent counts from the right, hence the 90: up gives 90 - 90 = 0, and right gives
  // -90, which becomes 270. The result is never below -270, so adding 360 once is enough.
  const float degrees = std::atan2(direction.y, direction.x) * rt::TO_DEGREES - 90;
  return degrees < 0 ? degrees + 360 : degrees;
}

rt::Vec3 ObjectBase::GetVector(float angle) {
  const float radians = angle * rt::TO_RADIANS;
  return {-std::sin(radians), std::cos(radians), 0};
}

rt::Vec3 ObjectBase::RotateVector(rt::Vec3 direction, float addAngle) {
  // The sum needs no wrapping, as sine and cosine repeat: right turned by 90 is 270 + 90 = 360,
  // which is up.
  return GetVector(GetAngle(direction) + addAngle);
}

rt::Vec3 ObjectBase::WorldToGamePosition(rt::Vec3 world) {
  const rt::Ref<rt::Transform> field = PlayField::root();
  // Without a field the world position comes back unchanged.
  return field ? field->PointToLocal(world) : world;
}

rt::Vec3 ObjectBase::GamePositionOf(const rt::Transform& target) {
  const ObjectBase* base = target.object().As<ObjectBase>();
  return base ? base->gamePosition() : WorldToGamePosition(target.position());
}

ObjectBase::Heading ObjectBase::GetTargetVectorAngle(rt::Vec3 from, rt::Vec3 to) {
  const rt::Vec3 vector = GetTargetVector(from, to);
  return {vector, GetAngle(vector)};
}

ObjectBase::Heading ObjectBase::GetTargetVectorAngle(const ObjectBase& from, const ObjectBase& to) {
  return GetTargetVectorAngle(from.gamePosition(), to.gamePosition());
}

rt::Vec3 ObjectBase::GetTargetVector(const ObjectBase& from, const ObjectBase& to) {
  return GetTargetVector(from.gamePosition(), to.gamePosition());
}

float ObjectBase::GetTargetAngle(rt::Vec3 from, rt::Vec3 to) { return GetTargetVectorAngle(from, to).angle; }

float ObjectBase::GetTargetAngle(const ObjectBase& from, const ObjectBase& to) {
  return GetTargetVectorAngle(from, to).angle;
}
