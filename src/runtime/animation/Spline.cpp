#include "runtime/animation/Spline.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr std::size_t SAMPLES_PER_SEGMENT = 256;

}  // namespace

Vec3 CatmullRomPoint(std::span<const Vec3> nodes, float fraction) {
  if (nodes.empty()) return Vec3(0.0F);
  const std::size_t last = nodes.size() - 1;
  const float place = fraction * static_cast<float>(last);
  if (!(place > 0)) return nodes.front();
  if (place >= static_cast<float>(last)) return nodes.back();

  const auto segment = static_cast<std::size_t>(place);
  const float t = place - static_cast<float>(segment);
  const Vec3 from = nodes[segment];
  const Vec3 to = nodes[segment + 1];
  const Vec3 leaving = (to - nodes[segment > 0 ? segment - 1 : 0]) * 0.5F;
  const Vec3 arriving = (nodes[std::min(segment + 2, last)] - from) * 0.5F;
  const Vec3 chord = to - from;
  return from + t * (leaving + t * (3.0F * chord - 2.0F * leaving - arriving +
                                    t * (leaving + arriving - 2.0F * chord)));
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
    const Vec3 point = CatmullRomPoint(nodes, static_cast<float>(step) / static_cast<float>(steps));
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
  return CatmullRomPoint(nodes, sample / static_cast<float>(distances.size() - 1));
}

}  // namespace rt
