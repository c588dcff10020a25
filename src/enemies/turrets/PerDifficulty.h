#pragma once

#include <array>

#include "runtime/assets/Values.h"

inline constexpr int DIFFICULTY_COUNT = 7;

/// The game's difficulty, held within 0 to 6.
int CurrentDifficulty();

/// What a table makes of a list that stops short.
enum class ShortList { Refuse, FillWithZero, RepeatLast };

/// A value for each difficulty. Content writes one for all, four (EASY, NORMAL, HARD, VERY HARD) or seven.
template <class T, ShortList SHORT_LIST = ShortList::Refuse>
struct PerDifficulty {
  PerDifficulty(T all = {}) { values.fill(all); }
  PerDifficulty(std::array<T, DIFFICULTY_COUNT> each) : values(each) {}

  T current() const { return values[CurrentDifficulty()]; }

  void Read(const rt::Node& node, rt::Object* /*owner*/) {
    constexpr int PLAYED_COUNT = 4;
    const int count = static_cast<int>(node.items.size());
    if (!node.isList()) {
      rt::ReadValue(values[0], node);
      values.fill(values[0]);
    } else if (count == DIFFICULTY_COUNT || count == PLAYED_COUNT) {
      for (int i = 0; i < DIFFICULTY_COUNT; ++i)
        rt::ReadValue(values[i], node.items[count == PLAYED_COUNT ? i / 2 : i]);
    } else if (count > DIFFICULTY_COUNT || (count > 0 && SHORT_LIST == ShortList::Refuse)) {
      node.Fail("expected one value, or a list of four or seven");
    } else if (count > 0) {
      for (int i = 0; i < count; ++i) rt::ReadValue(values[i], node.items[i]);
      std::fill(values.begin() + count, values.end(),
                SHORT_LIST == ShortList::RepeatLast ? values[count - 1] : T{});
    }
  }

  std::array<T, DIFFICULTY_COUNT> values;
};
