#include "runtime/animation/Spline.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr std::size_t SAMPLES_PER_SEGMENT = 64;

/// The velocity at a node, for the segment `own`. `other` is the segment on the node's other side, and zero
/// at an end of the path. Both point the way of travel.
using Tangent = Vec3 (*)(Vec3 own, Vec3 other);

/// Keeps the speed steady through a node when every segment takes the same time.
Vec3 UniformTangent(Vec3 own, Vec3 other) { return (own + other) / 2.0F; }

/// Makes no loop or kink where a short segment meets a long one.
Vec3 CentripetalTangent(Vec3 own, Vec3 other) {
  const float ownSpan = std::sqrt(glm::length(own));
  const float otherSpan = std::sqrt(glm::length(other));
  if (otherSpan < MIN_LENGTH) return own / 2.0F;
  return (own * otherSpan + other * (ownSpan * ownSpan / otherSpan)) / (ownSpan + otherSpan);
}

Vec3 PointOnCurve(std::span<const Vec3> nodes, float fraction, Tangent tangent) {
  const std::size_t last = nodes.size() - 1;
  const float place = fraction * static_cast<float>(last);
  if (!(place > 0)) return nodes.front();
  if (place >= static_cast<float>(last)) return nodes.back();

  const auto segment = static_cast<std::size_t>(place);
  const float t = place - static_cast<float>(segment);
  const Vec3& from = nodes[segment];
  const Vec3& to = nodes[segment + 1];
  const Vec3 chord = to - from;
  const Vec3 leaving = tangent(chord, from - nodes[segment > 0 ? segment - 1 : 0]);
  const Vec3 arriving = tangent(chord, nodes[std::min(segment + 2, last)] - to);
  const Vec3 square = 3.0F * chord - 2.0F * leaving - arriving;
  const Vec3 cube = leaving + arriving - 2.0F * chord;
  return from + t * (leaving + t * (square + t * cube));
}

}  // namespace

Vec3 CatmullRomPoint(std::span<const Vec3> nodes, float fraction) {
  return nodes.empty() ? ZERO : PointOnCurve(nodes, fraction, UniformTangent);
}

std::optional<Spline> Spline::Through(std::span<const Vec3> nodes) {
  if (nodes.size() < 2) return std::nullopt;
  Spline spline(nodes);
  if (!std::isfinite(spline.length()) || spline.length() <= 0) return std::nullopt;
  return spline;
}

Spline::Spline(std::span<const Vec3> nodes) : nodes(nodes.begin(), nodes.end()) {
  const std::size_t steps = (nodes.size() - 1) * SAMPLES_PER_SEGMENT;
  distances.reserve(steps + 1);
  distances.push_back(0);
  Vec3 previous = nodes.front();
  for (std::size_t step = 1; step <= steps; ++step) {
    const Vec3 point =
        PointOnCurve(nodes, static_cast<float>(step) / static_cast<float>(steps), CentripetalTangent);
    distances.push_back(distances.back() + glm::distance(previous, point));
    previous = point;
  }
}

Vec3 Spline::PointAt(float fraction) const {
  const float distance = fraction * length();
  if (!(distance > 0)) return nodes.front();
  if (distance >= length()) return nodes.back();

  const auto after = std::ranges::upper_bound(distances, distance);
  const auto before = after - 1;
  const float sample =
      static_cast<float>(before - distances.begin()) + (distance - *before) / (*after - *before);
  return PointOnCurve(nodes, sample / static_cast<float>(distances.size() - 1), CentripetalTangent);
}

}  // namespace rt
