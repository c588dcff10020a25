/*
 * Answers three questions about spheres, capsules and boxes: what bounds them, whether two touch,
 * and where a ray enters. The public functions unpack the variant and pick the overload for the
 * kinds it holds. Most tests are reduced to distances from a point, a capsule's axis or a box in
 * its own space, and lengths are compared squared to spare the roots.
 */
#include "runtime/physics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt::shapes {
namespace {

/// Below this a squared length or a determinant counts as zero.
constexpr float TINY = 1e-12F;

float Square(float value) { return value * value; }

float SquaredLength(Vec3 vector) { return glm::dot(vector, vector); }

// The dot products are coordinates only because the axes are of unit length and at right angles.
// The centre is not taken off here: callers with a position subtract it first, callers with a
// direction must not.
Vec3 ToBoxSpace(const Box& box, Vec3 vector) {
  return {glm::dot(vector, box.axes[0]), glm::dot(vector, box.axes[1]), glm::dot(vector, box.axes[2])};
}

/// How far a point in the box's own space lies beyond each pair of faces.
Vec3 Excess(const Box& box, Vec3 local) { return local - glm::clamp(local, -box.halfSize, box.halfSize); }

/// Half the length of the box's shadow on `axis`.
float Reach(const Box& box, Vec3 axis) { return glm::dot(glm::abs(ToBoxSpace(box, axis)), box.halfSize); }

// Projects the point on the segment and clamps the share to 0..1. From (0,0,0) to (4,0,0), a point
// at x = 6 gives 1.5, clamped to 1, so the far end. A capsule with no length to speak of acts as a
// sphere at `from`, which also avoids dividing by zero.
Vec3 NearestOnAxis(const Capsule& capsule, Vec3 point) {
  const Vec3 along = capsule.to - capsule.from;
  const float squaredLength = SquaredLength(along);
  if (squaredLength < TINY) return capsule.from;
  return capsule.from + along * std::clamp(glm::dot(point - capsule.from, along) / squaredLength, 0.0F, 1.0F);
}

// All three shapes are symmetric, so the middle of the bounds is the shape's own centre.
Vec3 CenterOf(const Shape& shape) {
  const Bounds bounds = BoundsOf(shape);
  return (bounds.min + bounds.max) * 0.5F;
}

float SquaredSpanOf(const Shape& shape) {
  const Bounds bounds = BoundsOf(shape);
  return SquaredLength(bounds.max - bounds.min);
}

// Bounds

Bounds Around(const Sphere& sphere) { return {sphere.center - sphere.radius, sphere.center + sphere.radius}; }

// Half the segment's extent on each world axis, plus the radius. From (0,0,0) to (2,0,0) with
// radius 1, the reach is (2,1,1) and the bounds run from (-1,-1,-1) to (3,1,1).
Bounds Around(const Capsule& capsule) {
  const Vec3 middle = (capsule.from + capsule.to) * 0.5F;
  const Vec3 reach = glm::abs(capsule.to - middle) + capsule.radius;
  return {middle - reach, middle + reach};
}

// Each half edge adds its extent on the world axes, whatever its sign. A unit box turned by 45
// degrees about Z reaches 0.354 + 0.354 = 0.707 along X.
Bounds Around(const Box& box) {
  Vec3 reach(0.0F);
  for (int i = 0; i < 3; ++i) reach += glm::abs(box.axes[i]) * box.halfSize[i];
  return {box.center - reach, box.center + reach};
}

// Nearest points

Vec3 Nearest(const Sphere& sphere, Vec3 point) {
  const Vec3 offset = point - sphere.center;
  const float distance = glm::length(offset);
  return distance <= sphere.radius ? point : sphere.center + offset * (sphere.radius / distance);
}

// Seen from any point, a capsule is the sphere around the nearest point of its axis.
Vec3 Nearest(const Capsule& capsule, Vec3 point) {
  return Nearest(Sphere{NearestOnAxis(capsule, point), capsule.radius}, point);
}

// Takes back the excess along each axis. Inside the box the excess is zero and the point stays as
// it is.
Vec3 Nearest(const Box& box, Vec3 point) {
  const Vec3 excess = Excess(box, ToBoxSpace(box, point - box.center));
  for (int i = 0; i < 3; ++i) point -= box.axes[i] * excess[i];
  return point;
}

// Touching

/// The least squared distance between a capsule's axis and a convex thing. `gap` gives the vector from that
/// thing to a point. Along a straight line the distance has a single minimum, where the gap is square to the
/// line.
template <class Gap>
float LeastSquaredGap(Vec3 from, Vec3 to, Gap gap) {
  // Twenty halvings leave about a millionth of the segment.
  constexpr int HALVINGS = 20;
  const Vec3 along = to - from;
  // A positive dot product means that the gap widens further along, so the minimum lies before the
  // middle and `to` moves in; otherwise `from` does.
  for (int i = 0; i < HALVINGS; ++i) {
    const Vec3 middle = (from + to) * 0.5F;
    (glm::dot(gap(middle), along) > 0 ? to : from) = middle;
  }
  // The minimum may be at an end of the segment, where the gap is not square to the line; the
  // search then closes in on that end.
  return std::min(SquaredLength(gap(from)), SquaredLength(gap(to)));
}

template <class Other>
bool Meet(const Sphere& sphere, const Other& other) {
  // A sphere touches whatever comes within its radius of its centre. Equality counts, so shapes
  // that just graze do touch.
  return SquaredLength(Nearest(other, sphere.center) - sphere.center) <= Square(sphere.radius);
}

// Both capsules shrink to their axes, and the radii are added to the permitted gap instead.
bool Meet(const Capsule& a, const Capsule& b) {
  const auto gap = [&](Vec3 point) { return point - NearestOnAxis(b, point); };
  return LeastSquaredGap(a.from, a.to, gap) <= Square(a.radius + b.radius);
}

// Works in the box's own space, where the excess is a plain clamp. The change of space keeps
// lengths, so the radius still holds.
bool Meet(const Capsule& capsule, const Box& box) {
  const auto gap = [&](Vec3 local) { return Excess(box, local); };
  return LeastSquaredGap(ToBoxSpace(box, capsule.from - box.center), ToBoxSpace(box, capsule.to - box.center),
                         gap) <= Square(capsule.radius);
}

/// Two boxes are apart exactly when their shadows are, on a face normal or on the cross product of two edges.
bool Meet(const Box& a, const Box& b) {
  // Nearly parallel edges have a cross product close to zero, with no dependable direction, so
  // that axis is left out.
  constexpr float PARALLEL = 1e-8F;
  const auto separates = [&](Vec3 axis) {
    // Both sides grow alike with the length of `axis`, so the cross products need not be
    // normalized.
    return std::abs(glm::dot(b.center - a.center, axis)) > Reach(a, axis) + Reach(b, axis);
  };
  if (std::ranges::any_of(a.axes, separates) || std::ranges::any_of(b.axes, separates)) return false;
  for (const Vec3& edgeA : a.axes) {
    for (const Vec3& edgeB : b.axes) {
      const Vec3 axis = glm::cross(edgeA, edgeB);
      if (SquaredLength(axis) > PARALLEL && separates(axis)) return false;
    }
  }
  return true;
}

// The visit in `Touch` needs an overload for each order of kinds, so these swap their arguments.
bool Meet(const Capsule& capsule, const Sphere& sphere) { return Meet(sphere, capsule); }

bool Meet(const Box& box, const Sphere& sphere) { return Meet(sphere, box); }

bool Meet(const Box& box, const Capsule& capsule) { return Meet(capsule, box); }

// Rays

/// How many lengths of `direction` take `offset` to within `radius` of zero.
std::optional<float> StepsToRadius(Vec3 offset, Vec3 direction, float radius) {
  // Goes to the point of the line nearest to zero, then back by half the chord. Offset (-3,0,0),
  // direction (1,0,0) and radius 1 give 3 steps to the nearest point, a squared depth of 1, and 3
  // - 1 = 2 steps.
  const float squaredStep = SquaredLength(direction);
  if (squaredStep < TINY || radius <= 0) return std::nullopt;
  const float toNearest = -glm::dot(offset, direction) / squaredStep;
  const float squaredDepth = Square(radius) - SquaredLength(offset + direction * toNearest);
  // Written as a negation so that NaN also counts as a miss.
  if (!(squaredDepth >= 0)) return std::nullopt;
  const float steps = toNearest - std::sqrt(squaredDepth / squaredStep);
  // Negative steps mean that the entry lies behind the start: the ray began inside or has already
  // passed.
  return steps >= 0 ? std::optional(steps) : std::nullopt;
}

std::optional<Entry> Cast(const Sphere& sphere, Vec3 origin, Vec3 direction) {
  const Vec3 offset = origin - sphere.center;
  const auto distance = StepsToRadius(offset, direction, sphere.radius);
  if (!distance) return std::nullopt;
  return Entry{*distance, (offset + direction * *distance) / sphere.radius};
}

/// The capsule without its two caps.
std::optional<Entry> CastAtSide(const Capsule& capsule, Vec3 origin, Vec3 direction) {
  const float length = glm::distance(capsule.from, capsule.to);
  if (Square(length) < TINY) return std::nullopt;
  const Vec3 axis = (capsule.to - capsule.from) / length;
  // Without the part along the axis, the side becomes a circle. The flattened direction is
  // shorter, but the result counts lengths of `direction`, so it holds for the full ray too.
  const auto across = [&](Vec3 vector) { return vector - axis * glm::dot(vector, axis); };
  const auto distance = StepsToRadius(across(origin - capsule.from), across(direction), capsule.radius);
  if (!distance) return std::nullopt;
  const Vec3 reached = origin - capsule.from + direction * *distance;
  const float height = glm::dot(reached, axis);
  // Beyond the ends the side does not exist; the caps answer for those rays.
  if (height < 0 || height > length) return std::nullopt;
  return Entry{*distance, across(reached) / capsule.radius};
}

std::optional<Entry> Cast(const Capsule& capsule, Vec3 origin, Vec3 direction) {
  // A start inside has to be ruled out for the whole capsule: from within the side, a ray could
  // still enter the sphere of a cap ahead.
  if (glm::distance(origin, NearestOnAxis(capsule, origin)) < capsule.radius) return std::nullopt;
  auto first = CastAtSide(capsule, origin, direction);
  for (const Vec3& end : {capsule.from, capsule.to}) {
    const auto cap = Cast(Sphere{end, capsule.radius}, origin, direction);
    if (cap && (!first || cap->distance < first->distance)) first = cap;
  }
  return first;
}

// The ray is inside the box once it has passed the near face of every pair and before it leaves by
// any far one. With half size 1, a start at x = -3 and a step of +1 along X, it enters at 2 and
// exits at 4.
std::optional<Entry> Cast(const Box& box, Vec3 origin, Vec3 direction) {
  const Vec3 start = ToBoxSpace(box, origin - box.center);
  const Vec3 step = ToBoxSpace(box, direction);
  // A start below zero makes a ray fail when it begins inside, since no near face then lies ahead.
  Entry entry{-1, Vec3(0.0F)};
  float exit = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    if (Square(step[i]) < TINY) {
      // A ray parallel to a pair of faces must already run between them, and dividing by its step
      // would be meaningless.
      if (!(std::abs(start[i]) <= box.halfSize[i])) return std::nullopt;
      continue;
    }
    const float side = std::copysign(1.0F, step[i]);
    const float toNearFace = (-side * box.halfSize[i] - start[i]) / step[i];
    // The near face reached last is the one the ray enters by, so it gives the normal.
    if (toNearFace > entry.distance) entry = {toNearFace, box.axes[i] * -side};
    exit = std::min(exit, (side * box.halfSize[i] - start[i]) / step[i]);
  }
  return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

}  // namespace

Bounds BoundsOf(const Shape& shape) {
  return std::visit([](const auto& kind) { return Around(kind); }, shape);
}

Vec3 NearestPoint(const Shape& shape, Vec3 point) {
  return std::visit([&](const auto& kind) { return Nearest(kind, point); }, shape);
}

bool Touch(const Shape& a, const Shape& b) {
  return std::visit([](const auto& first, const auto& second) { return Meet(first, second); }, a, b);
}

Vec3 ContactPoint(const Shape& a, const Shape& b) {
  constexpr int ROUNDS = 8;
  // Starts from the smaller shape, so the point lies near it and not in the middle of a large
  // floor.
  const bool aIsSmaller = SquaredSpanOf(a) < SquaredSpanOf(b);
  const Shape& small = aIsSmaller ? a : b;
  const Shape& large = aIsSmaller ? b : a;

  // The point keeps off the small shape's own centre, from which no direction leads away.
  Vec3 point = NearestPoint(large, CenterOf(small));
  if (point == CenterOf(small)) point = CenterOf(large);

  // Stepping to and fro between two convex shapes closes in on a point that both hold.
  for (int i = 0; i < ROUNDS; ++i) point = NearestPoint(large, NearestPoint(small, point));
  // The last step goes to the large shape, so the result always belongs to that one.
  return point;
}

std::optional<Entry> Enter(const Shape& shape, Vec3 origin, Vec3 direction) {
  return std::visit([&](const auto& kind) { return Cast(kind, origin, direction); }, shape);
}

std::optional<Entry> EnterTriangle(const std::array<Vec3, 3>& corners, Vec3 origin, Vec3 direction) {
  // Triangles overlap by this share of their size, so that no ray slips through a shared edge.
  constexpr float SEAM = 1e-5F;
  const Vec3 edgeU = corners[1] - corners[0];
  const Vec3 edgeV = corners[2] - corners[0];
  const Vec3 normal = glm::cross(edgeU, edgeV);
  // Positive when the ray comes against the normal, negative from behind. Dividing by it below
  // cancels the sign, so one test serves both sides.
  const float facing = -glm::dot(direction, normal);
  if (Square(facing) < TINY) return std::nullopt;

  const Vec3 offset = origin - corners[0];
  const Vec3 sweep = glm::cross(offset, direction);
  // `u` and `v` are the shares of the two edges that lead to the hit. With corners (0,0,0),
  // (1,0,0), (0,1,0), a ray from (0.25,0.5,2) along -Z gives `u` 0.25, `v` 0.5 and distance 2.
  const float u = glm::dot(edgeV, sweep) / facing;
  const float v = -glm::dot(edgeU, sweep) / facing;
  const float distance = glm::dot(offset, normal) / facing;
  if (!(distance >= 0 && u >= -SEAM && v >= -SEAM && u + v <= 1 + SEAM)) return std::nullopt;
  return Entry{distance, glm::normalize(normal) * std::copysign(1.0F, facing)};
}

}  // namespace rt::shapes
