#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "bake/Node.h"

namespace bake {

enum class Side { Top, Bottom, Left, Right };

/// A path of the library, which is drawn entering a square field from the top, laid onto the real field
/// from one of its sides.
class FlightPath {
 public:
  FlightPath(const Node& drawing, Side side, bool isMirrored);

  /// The direction on the field of the drawing's +x.
  glm::vec2 across() const { return _across; }
  float length() const { return distances.back(); }
  bool looksAhead() const { return !drawing["hover"].Flag(); }

  /// The share of its time after which a flyer on the path, moved by `offset`, is first inside the field.
  /// Fails at `cause` when it starts inside or never gets there.
  float EntryShare(glm::vec2 offset, const Node& cause) const;

  std::string AsTemplate() const;
  /// Its entry in a list of patterns.
  std::string AsPattern(const std::string& templatePath) const;

 private:
  /// The curve leaves a point along this, and arrives along its opposite.
  glm::vec2 Handle(size_t point) const;
  void Measure();
  float PaceAt(float share) const;

  const Node& drawing;
  glm::vec2 _across;
  float inwardAngle;
  std::vector<glm::vec2> points;
  std::vector<glm::vec2> pace;  ///< The share of the length reached at shares of the time.
  std::vector<glm::vec2> samples;
  std::vector<float> distances;  ///< Along the curve, to each sample.
};

}  // namespace bake
