/*
 * Supplies the number, angle and rotation arithmetic of the runtime. The functions keep no state;
 * Damp alone writes to an argument, the velocity that its caller carries from step to step. Angles
 * go in and out as degrees and are turned to radians inside. Directions are normalized first and
 * zero vectors are handled apart, and the rotation builders lean on one another for the cases
 * without a clear axis.
 */
#include "runtime/math/Math.h"

#include <limits>

namespace rt {
namespace {

constexpr float FULL_TURN = 360;
constexpr float HALF_TURN = 180;

/// Radians as degrees in [0, 360), so that rounding noise below zero does not read as 359.99997.
float ToHeading(double radians) {
  constexpr double NOISE = 1e-4;
  const double degrees = radians * (180 / 3.141592653589793);
  return std::abs(degrees) < NOISE ? 0 : Wrap(static_cast<float>(degrees), FULL_TURN);
}

/// A unit vector at right angles to the unit vector `v`: +z if that is one.
Vec3 Perpendicular(Vec3 v) {
  // Picks an axis that `v` is not close to, so that enough is left once the part along `v` is
  // taken out.
  const Vec3 hint = std::abs(v.z) < 0.9F ? FORWARD : UP;
  return Normalized(hint - v * glm::dot(hint, v));
}

}  // namespace

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN passes through a clamp, and converting it to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

float Wrap(float value, float length) {
  // Rounding down makes negative values wrap upwards: -30 with a length of 360 gives 330.
  const float wrapped = value - std::floor(value / length) * length;
  // A tiny negative value can round to `length` itself, which becomes 0, as does NaN.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// Rises to `length` and falls back: for 7 with a length of 5, 5 - |7 - 5| = 3.
float Triangle(float value, float length) { return length - std::abs(Wrap(value, 2 * length) - length); }

float AngleBetween(float from, float to) {
  const float turn = Wrap(to - from, FULL_TURN);
  // The result lies above -180 and up to 180: from 10 to 350 the turn is 340, which becomes -20.
  return turn > HALF_TURN ? turn - FULL_TURN : turn;
}

Quat Lerp(Quat from, Quat to, float t) {
  // A quaternion and its negative are the same rotation; the nearer one gives the shorter way.
  if (glm::dot(from, to) < 0) to = -to;
  return glm::normalize(Mix(from, to, Clamp01(t)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Approach(float from, float to, float step) {
  if (std::abs(to - from) <= step) return to;
  return to > from ? from + step : from - step;
}

// Solves a critically damped spring exactly over the step, so the motion hardly depends on the
// frame rate. From 0 to 10 at rest, with a smooth time of 1 and a step of 0.5, it returns about
// 2.64 and leaves a velocity of about 7.36.
float Damp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return from;
  constexpr float MIN_SMOOTH_TIME = 1e-4F;
  const float stiffness = 2 / std::max(smoothTime, MIN_SMOOTH_TIME);
  const float decay = std::exp(-stiffness * deltaTime);
  const float offset = from - to;
  const float drift = (velocity + offset * stiffness) * deltaTime;
  const float newOffset = (offset + drift) * decay;
  // A change of sign means the target was passed, so the motion stops there.
  if (offset * newOffset < 0) {
    velocity = 0;
    return to;
  }
  velocity = (velocity - drift * stiffness) * decay;
  return to + newOffset;
}

float AngleBetween(Vec3 a, Vec3 b) {
  a = Normalized(a);
  b = Normalized(b);
  if (a == ZERO || b == ZERO) return 0;
  // Unlike an arc cosine, this stays accurate near 0 and 180 degrees.
  return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)) * TO_DEGREES;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 half = degrees * (TO_RADIANS / 2);
  const Quat aboutZ(std::cos(half.z), 0, 0, std::sin(half.z));
  if (half.x == 0 && half.y == 0) return aboutZ;
  // The rightmost factor acts first: the turn is about z, then x, then y.
  return Quat(std::cos(half.y), 0, std::sin(half.y), 0) * Quat(std::cos(half.x), std::sin(half.x), 0, 0) *
         aboutZ;
}

Vec3 ToEuler(Quat rotation) {
  const double x = rotation.x;
  const double y = rotation.y;
  const double z = rotation.z;
  const double w = rotation.w;
  if (x == 0 && y == 0) return {0, 0, ToHeading(2 * std::atan2(z, w))};

  // Dividing by the squared length allows for a quaternion that is not quite unit. It is above 0,
  // as x and y are not both 0 here.
  const double sinX = 2 * (w * x - y * z) / (x * x + y * y + z * z + w * w);
  constexpr double POLE = 0.9999995;
  if (std::abs(sinX) > POLE) {
    // Looking straight up or down, y and z turn about the same axis; y takes all of it.
    return {sinX > 0 ? 90 : 270, ToHeading(2 * std::atan2(y - z * sinX, w + x * sinX)), 0};
  }
  // The arc sine covers only -90 to 90, so an x of 100 comes back as 80 with y and z turned by
  // 180.
  return {ToHeading(std::asin(sinX)),
          ToHeading(std::atan2(2 * (x * z + w * y), w * w - x * x - y * y + z * z)),
          ToHeading(std::atan2(2 * (x * y + w * z), w * w - x * x + y * y - z * z))};
}

Quat AboutAxis(Vec3 axis, float degrees) {
  axis = Normalized(axis);
  return axis == ZERO ? Quat() : glm::angleAxis(degrees * TO_RADIANS, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == ZERO) return {};
  const Vec3 right = Normalized(glm::cross(Normalized(up), forward));
  // `up` is zero or parallel to `forward`, so it cannot fix the roll; the shortest turn is used.
  if (right == ZERO) return RotationBetween(FORWARD, forward);
  return glm::normalize(glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward)));
}

Quat RotationBetween(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  if (from == ZERO || to == ZERO) return {};
  const Vec3 axis = Normalized(glm::cross(from, to));
  // Opposite vectors have no cross product, and any axis at right angles serves for the half turn.
  // For equal ones the angle is 0 and the axis does not matter.
  return AboutAxis(axis == ZERO ? Perpendicular(from) : axis, AngleBetween(from, to));
}

float AngleBetween(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // The absolute value treats both signs of a quaternion alike and keeps the angle within 0 to
  // 180.
  return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * TO_DEGREES;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // Scaling the columns means that scale acts first, then rotation, then position.
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace rt
