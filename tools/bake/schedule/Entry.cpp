/*
 * Looks up the values of a schedule line for one difficulty. Whole searches the line first and
 * then the defaults in the order they were added; operator[] narrows its result to one difficulty,
 * and the other lookups build on these two.
 */
#include "bake/schedule/Entry.h"

#include <cmath>

#include <fmt/core.h>

namespace bake {

const Node& Entry::Whole(std::string_view key) const {
  for (const Node* layer : layers) {
    if ((*layer)[key]) return (*layer)[key];
  }
  return line[key];
}

const Node& Entry::operator[](std::string_view key) const {
  const Node& value = Whole(key);
  return value.IsList() ? value.Items(DIFFICULTY_COUNT, DIFFICULTY_COUNT)[difficulty] : value;
}

const Node& Entry::Require(std::string_view key) const {
  return Whole(key) ? (*this)[key] : line.Require(key);
}

int Entry::Count(std::string_view key, int fallback, int most) const {
  const Node& value = (*this)[key];
  if (!value) return fallback;
  const float number = value.Number();
  if (number != std::floor(number) || number < 0 || number > static_cast<float>(most)) {
    value.Fail(fmt::format("'{}' must be a whole number from 0 to {}", key, most));
  }
  return static_cast<int>(number);
}

bool Entry::IsInPlay() const {
  constexpr std::string_view NAMES = "easy normal hard veryHard";
  return difficulty >= Whole("since").Choice(NAMES, 0);
}

// With `at` 2, `times` 3 and `every` 0.5 this gives 2, 2.5 and 3. A `times` of 0 gives none, and
// `every` is needed only from the second on.
std::vector<float> Entry::Times() const {
  std::vector<float> times;
  for (int i = 0; i < Count("times", 1); ++i) {
    times.push_back(Require("at").Number() + (i > 0 ? static_cast<float>(i) * Require("every").Number() : 0));
  }
  return times;
}

}  // namespace bake
