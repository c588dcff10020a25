#pragma once

#include <vector>

namespace rt {

/// A number that changes along an axis: cubic pieces between keys, level beyond the ends.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float slopeIn = 0;
    float slopeOut = 0;
  };

  Curve() = default;
  /// The keys may come in any order.
  explicit Curve(std::vector<Key> keys);

  /// Straight lines through the keys, whatever their slopes.
  static Curve Polyline(std::vector<Key> keys);
  static Curve Line(float time0, float value0, float time1, float value1);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  const std::vector<Key>& keys() const { return _keys; }
  bool empty() const { return _keys.empty(); }

 private:
  std::vector<Key> _keys;
};

}  // namespace rt
