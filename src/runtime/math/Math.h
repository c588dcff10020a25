#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.
/// Vectors start as zero, quaternions and matrices as the identity.
namespace rt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = 3.14159265358979F;
inline constexpr float TO_RADIANS = PI / 180;
inline constexpr float TO_DEGREES = 180 / PI;

inline constexpr Vec3 ZERO{0, 0, 0};
inline constexpr Vec3 ONE{1, 1, 1};
inline constexpr Vec3 RIGHT{1, 0, 0};
inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Vec3 FORWARD{0, 0, 1};

/// A vector no longer than this has no direction.
inline constexpr float MIN_LENGTH = 1e-5F;

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};
inline constexpr Color CLEAR{0, 0, 0, 0};

/// An upright rectangle whose (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }

  friend constexpr bool operator==(Rect, Rect) = default;
};

// Numbers

/// Unlike std::clamp this takes bounds in any order (`low` wins) and turns NaN into `low`.
constexpr float Clamp(float value, float low, float high) {
  if (!(value > low)) return low;
  return value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Drops the fraction. Unlike a cast it is defined for NaN (0) and beyond the range (the nearest end).
int ToInt(double value);

/// `value` wrapped into [0, length).
float Wrap(float value, float length);

/// Rises from 0 to `length` and falls back, for ever.
float Triangle(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float AngleBetween(float from, float to);

// Interpolation

/// Mixes numbers, vectors or colours; `t` may lie outside 0..1.
template <class T>
constexpr T Mix(T from, T to, float t) {
  return from + (to - from) * t;
}

/// Mixes with `t` held within 0..1.
constexpr float Lerp(float from, float to, float t) { return Mix(from, to, Clamp01(t)); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return Mix(from, to, Clamp01(t)); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return Mix(from, to, Clamp01(t)); }
constexpr Color Lerp(Color from, Color to, float t) { return Mix(from, to, Clamp01(t)); }
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);

/// How far `value` lies between `from` and `to`, within 0..1; 0 when they are equal.
constexpr float Progress(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Moves by at most `step` and stops at the target.
float Approach(float from, float to, float step);

/// A critically damped spring that arrives in about `smoothTime` and never overshoots.
/// `velocity` is its state from call to call.
float Damp(float from, float to, float& velocity, float smoothTime, float deltaTime);

// Vectors

/// The direction of `v`, or zero when it has none. Never NaN, as glm::normalize can be.
template <int N>
glm::vec<N, float> Normalized(glm::vec<N, float> v) {
  const float length = glm::length(v);
  return length > MIN_LENGTH && std::isfinite(length) ? v / length : glm::vec<N, float>(0);
}

inline bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

/// The angle between two directions, 0..180; 0 when either is zero.
float AngleBetween(Vec3 a, Vec3 b);

// Rotations

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

Quat AboutAxis(Vec3 axis, float degrees);
/// Takes +z to `forward` and +y as near to `up` as it can; the identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = UP);
/// The shortest turn that takes one direction to another. Opposite directions turn about z if they can.
Quat RotationBetween(Vec3 from, Vec3 to);
/// The angle of the shortest turn between two rotations, 0..180.
float AngleBetween(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace rt
