#pragma once

#include <initializer_list>
#include <string_view>

namespace playtest {

/// The rest of a script's line, taken word by word. A missing or unfit word throws Failure.
class Words {
 public:
  explicit Words(std::string_view line);

  bool empty() const { return rest.empty(); }
  /// The next word, which stays; empty at the end.
  std::string_view Peek() const;

  /// `what` names the word in the complaint when there is none.
  std::string_view Next(std::string_view what);
  double NextNumber(std::string_view what);
  int NextInt(std::string_view what, int low, int high);
  /// The position of the next word among `choices`, in any letter case.
  int NextOf(std::initializer_list<std::string_view> choices);
  /// Takes the next word if it is this one.
  bool Accept(std::string_view word);
  /// All that is left, blanks included.
  std::string_view Rest();

 private:
  std::string_view rest;
};

}  // namespace playtest
