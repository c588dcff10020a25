/*
 * Lays a drawn path onto the field and writes it out as a Bezier curve with a speed curve. The
 * constructor turns and scales the points, reads the pace and then calls Measure, which samples
 * the curve so that distances can be looked up. EntryShare combines pace and samples to find when
 * a flyer enters, and AsTemplate writes the same handles that Measure used.
 */
#include "bake/schedule/FlightPath.h"

#include <algorithm>

#include <fmt/core.h>
#include <glm/glm.hpp>

namespace bake {

namespace {

constexpr glm::vec2 HALF_FIELD{80, 45};
constexpr int SAMPLES_PER_SEGMENT = 100;

struct Approach {
  glm::vec2 across;
  glm::vec2 outward;
  float inwardAngle;
};

/// In the order of Side. Each is the one before it turned, never mirrored.
constexpr Approach APPROACHES[] = {
    {{1, 0}, {0, 1}, 180}, {{-1, 0}, {0, -1}, 0}, {{0, 1}, {-1, 0}, 270}, {{0, -1}, {1, 0}, 90}};

std::vector<glm::vec2> ReadPairs(const Node& list) {
  std::vector<glm::vec2> pairs;
  for (const Node& pair : list.Items(2))
    pairs.emplace_back(pair.Items(2, 2)[0].Number(), pair.Items()[1].Number());
  return pairs;
}

// A place exactly on the edge, such as {80, 0}, counts as outside.
bool IsInField(glm::vec2 place) { return glm::all(glm::lessThan(glm::abs(place), HALF_FIELD)); }

}  // namespace

FlightPath::FlightPath(const Node& drawing, Side side, bool isMirrored) : drawing(drawing) {
  const Approach& approach = APPROACHES[static_cast<int>(side)];
  _across = isMirrored ? -approach.across : approach.across;
  inwardAngle = approach.inwardAngle;
  for (const glm::vec2 point : ReadPairs(drawing.Require("points"))) {
    // A 1 in the drawing reaches the edge of the field: (0, 1) becomes (0, 45) from the top and
    // (-80, 0) from the left.
    points.push_back((_across * point.x + approach.outward * point.y) * HALF_FIELD);
  }
  pace = drawing["pace"] ? ReadPairs(drawing["pace"]) : std::vector<glm::vec2>{{0, 0}, {1, 1}};
  Measure();
}

// At inner points this is a sixth of the step from one neighbour to the other, so the curve passes
// through without a kink. At an end one difference is zero, and a third of the other is taken.
// Points at x 0, 3 and 9 get 1, 1.5 and 2.
glm::vec2 FlightPath::Handle(size_t point) const {
  const glm::vec2 before = points[point] - points[point > 0 ? point - 1 : point];
  const glm::vec2 after = points[std::min(point + 1, points.size() - 1)] - points[point];
  const bool isEnd = point == 0 || point + 1 == points.size();
  return (before + after) / (isEnd ? 3.0F : 6.0F);
}

void FlightPath::Measure() {
  samples = {points.front()};
  distances = {0};
  for (size_t from = 0; from + 1 < points.size(); ++from) {
    const glm::vec2 a = points[from];
    const glm::vec2 d = points[from + 1];
    const glm::vec2 b = a + Handle(from);
    const glm::vec2 c = d - Handle(from + 1);
    // Starts at 1 because the place at t = 0 is already the last sample. Both vectors grow
    // together, to 201 entries for three points.
    for (int step = 1; step <= SAMPLES_PER_SEGMENT; ++step) {
      const float t = static_cast<float>(step) / SAMPLES_PER_SEGMENT;
      const float u = 1 - t;
      const glm::vec2 sample = a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
      distances.push_back(distances.back() + glm::distance(samples.back(), sample));
      samples.push_back(sample);
    }
  }
}

// Runs straight between keys: with (0, 0), (0.5, 0.8) and (1, 1), a share of 0.25 gives 0.4. Two
// keys at the same time are passed over, which avoids dividing by zero.
float FlightPath::PaceAt(float share) const {
  for (size_t key = 1; key < pace.size(); ++key) {
    const glm::vec2 from = pace[key - 1];
    const glm::vec2 to = pace[key];
    if (share < to.x && to.x > from.x) return glm::mix(from.y, to.y, (share - from.x) / (to.x - from.x));
  }
  return pace.back().y;
}

float FlightPath::EntryShare(glm::vec2 offset, const Node& cause) const {
  constexpr int STEPS = 400;
  for (int step = 0; step <= STEPS; ++step) {
    const float share = static_cast<float>(step) / STEPS;
    // Finds the last sample not beyond the distance flown. Searching from the second entry keeps
    // the step back by one inside the vector.
    const auto reached =
        std::upper_bound(distances.begin() + 1, distances.end(), PaceAt(share) * length()) - 1;
    if (!IsInField(samples[reached - distances.begin()] + offset)) continue;
    if (step == 0) cause.Fail("an enemy would appear inside the field");
    return share;
  }
  cause.Fail("an enemy would never enter the field");
}

std::string FlightPath::AsTemplate() const {
  std::string names;
  std::string children;
  for (size_t i = 0; i < points.size(); ++i) {
    const glm::vec2 handle = Handle(i);
    names += fmt::format("{}P{}", i > 0 ? ", " : "", i);
    children += fmt::format(
        "  P{}: {{position: [{:.2f}, {:.2f}], BezierPoint: {{handle1: [{:.2f}, {:.2f}], "
        "handle2: [{:.2f}, {:.2f}]}}}}\n",
        i, points[i].x, points[i].y, -handle.x, -handle.y, handle.x, handle.y);
  }
  return fmt::format("BezierCurve: {{points: [{}]}}\nchildren:\n{}", names, children);
}

std::string FlightPath::AsPattern(const std::string& templatePath) const {
  // Slopes that never overshoot a key, so that a flyer eases into a halt instead of backing up.
  const auto slope = [this](size_t key) {
    return (pace[key + 1].y - pace[key].y) / (pace[key + 1].x - pace[key].x);
  };
  std::string keys;
  for (size_t key = 0; key < pace.size(); ++key) {
    const float before = slope(key > 0 ? key - 1 : 0);
    const float after = slope(std::min(key, pace.size() - 2));
    // This is the harmonic mean of the slopes on both sides: 1.6 and 0.4 give 0.64. A halt or a
    // change of direction gives 0. At the first and last key both sides are the same slope, which
    // comes out unchanged.
    const float eased = before * after > 0 ? 2 * before * after / (before + after) : 0;
    keys += fmt::format("{}[{}, {}, {:.3f}]", key > 0 ? ", " : "", pace[key].x, pace[key].y, eased);
  }
  return fmt::format("{{moveCurve: /{}, speedCurve: [{}], rotationCurve: {}}}", templatePath, keys,
                     inwardAngle);
}

}  // namespace bake
