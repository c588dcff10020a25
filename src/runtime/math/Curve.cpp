/*
 * Keeps keys sorted by time and blends between neighbours with a cubic that meets their values and
 * slopes.
 */
#include "runtime/math/Curve.h"

#include <algorithm>

namespace rt {

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {
  // Stable, so keys at the same time keep their given order and form a step.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Polyline(std::vector<Key> keys) {
  Curve curve(std::move(keys));
  for (size_t i = 1; i < curve._keys.size(); ++i) {
    Key& from = curve._keys[i - 1];
    Key& to = curve._keys[i];
    const float span = to.time - from.time;
    from.slopeOut = to.slopeIn = span > 0 ? (to.value - from.value) / span : 0;
  }
  return curve;
}

Curve Curve::Line(float time0, float value0, float time1, float value1) {
  return Polyline({{time0, value0}, {time1, value1}});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // Written as a negation so that NaN also ends here.
  if (!(time > _keys.front().time)) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;

  const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                     [](float t, const Key& key) { return t < key.time; });
  // The end tests above ensure that `next` has a key before it and is not the end. Its time is
  // later than that of `from`, so `span` is above 0.
  const Key& to = *next;
  const Key& from = *(next - 1);
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1 - t;
  // For keys (0, 0) and (2, 10) with slopes of 5, time 0.5 gives 1.5625 + 0.9375 = 2.5, which is
  // on the straight line.
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * rest * (from.slopeOut * rest - to.slopeIn * t);
}

}  // namespace rt
