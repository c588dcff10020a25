#pragma once

#include <string_view>
#include <vector>

#include "bake/Node.h"

namespace bake {

inline constexpr int DIFFICULTY_COUNT = 4;

/// One line of a schedule as it reads at one difficulty, with the defaults that lie under it.
class Entry {
 public:
  Entry(const Node& line, int difficulty) : line(line), difficulty(difficulty), layers{&line} {}

  /// Adds values for the keys that nothing so far gives.
  void FallBackOn(const Node& defaults) { layers.push_back(&defaults); }

  /// As written; absent when no layer has it.
  const Node& Whole(std::string_view key) const;
  /// Of a list of four, this difficulty's.
  const Node& operator[](std::string_view key) const;
  const Node& Require(std::string_view key) const;
  /// A whole number from 0 to `most`.
  int Count(std::string_view key, int fallback, int most = 1000) const;

  /// Whether this difficulty is `since` or above.
  bool IsInPlay() const;
  /// `at`, and its repetitions by `times` and `every`.
  std::vector<float> Times() const;

  const Node& line;

 private:
  int difficulty;
  std::vector<const Node*> layers;
};

}  // namespace bake
