#pragma once

#include <map>
#include <string>

#include "bake/Node.h"
#include "bake/model/Dice.h"
#include "bake/model/Mesh.h"

namespace bake {

using Palette = std::map<std::string, Color>;

/// A list of numbers that may end in a colour.
struct Row {
  std::vector<float> numbers;
  std::optional<Color> color;

  float Or(size_t index, float fallback) const { return index < numbers.size() ? numbers[index] : fallback; }
};

/// Reads the values of a recipe, looking colours up and rolling the dice for "2..5" and "red|blue".
class Reader {
 public:
  float Number(const Node& node, float fallback = 0);
  float Positive(const Node& node, float fallback = 1);
  int Count(const Node& node, int fallback, int least, int most = 256);

  /// A list, or one number for all.
  Vec2 Pair(const Node& node, Vec2 fallback = Vec2(0));
  Vec3 Triple(const Node& node, Vec3 fallback = Vec3(0));

  Row ReadRow(const Node& node, size_t least, size_t most);

  /// A counter-clockwise outline. With `symmetric` in the shape, the points are its right half.
  Outline ReadOutline(const Node& points, const Node& shape);

  /// Nothing when absent.
  std::optional<Color> ReadColor(const Node& node);

  /// Makes this reader see the colours of a map as well, each of which may build on those before it.
  void AddColors(const Node& colors, Palette& storage);

  const Palette* palette = nullptr;
  Dice dice;
};

Axis ReadAxis(const Node& shape, Axis fallback);

/// The direction that the shape's `facing` names; up when absent.
Vec3 ReadFacing(const Node& shape);

}  // namespace bake
