#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/animation/Ease.h"
#include "runtime/assets/Node.h"
#include "runtime/math/Math.h"

namespace rt {

/// How one thing changes in the course of a clip.
class Track {
 public:
  /// What the track changes, as in "Body/Lamp.Light.color.a".
  struct Address {
    std::string path;
    std::string component;  ///< Empty for the object's own position, rotation, scale and active state.
    std::string field;
    std::optional<int> part;  ///< Of a vector or colour.
  };

  struct Key {
    double time = 0;
    Ease ease = Ease::Linear;  ///< On the way from the key before.
    Vec4 numbers;
    Vec4 slope;  ///< A second, for `Ease::Smooth`.
    Node value;
  };

  /// `node` stands under the track's address. `loops` tells whether its clip does. Throws ContentError.
  Track(const Node& node, bool loops);

  const Address& address() const { return _address; }
  /// In the order of time, and never empty.
  const std::vector<Key>& keys() const { return _keys; }
  /// Whether every key is a number, flag, vector or colour.
  bool isNumeric() const { return _isNumeric; }
  /// Where it was written, for messages.
  const std::string& place() const { return _place; }

  /// The last key reached at `time`, or the first key.
  const Key& KeyAt(double time) const;
  Vec4 NumbersAt(double time) const;

 private:
  void ReadKeys(const Node& map);
  void AddKey(double time, Ease ease, const Node& value);
  void WorkOutSlopes(bool isCyclic);
  double WithinRound(double time) const;

  Address _address;
  std::vector<Key> _keys;
  std::string _place;
  bool _isNumeric = true;
  bool repeats = false;
};

/// The seconds that `text`, which belongs to `node`, spells. Throws ContentError unless they are 0 or more.
double ReadSeconds(const Node& node, std::string_view text);

}  // namespace rt
