/*
 * Cuts a line into words from its front. The typed readers and Accept all go through Next, which
 * shortens the one view kept here, so the text must outlive both the object and the words it hands
 * out.
 */
#include "playtest/Words.h"

#include <utility>

#include <fmt/format.h>

#include "playtest/Failure.h"
#include "runtime/host/Strings.h"

namespace playtest {

Words::Words(std::string_view line) : rest(rt::Trim(line)) {}

std::string_view Words::Peek() const { return rest.substr(0, rest.find_first_of(" \t")); }

std::string_view Words::Next(std::string_view what) {
  if (empty()) throw Failure("{} is missing", what);
  const std::string_view word = Peek();
  // Trimming keeps the rest either empty or starting with a word, as Peek and empty() need.
  rest = rt::Trim(rest.substr(word.size()));
  return word;
}

double Words::NextNumber(std::string_view what) {
  const std::string_view word = Next(what);
  const auto number = rt::ParseDouble(word);
  if (!number) throw Failure("{} must be a number, not {}", what, word);
  return *number;
}

int Words::NextInt(std::string_view what, int low, int high) {
  const std::string_view word = Next(what);
  const auto number = rt::ParseInt(word);
  // Both bounds are allowed. The optional is tested first, as the comparisons read it.
  if (!number || *number < low || *number > high) {
    throw Failure("{} must be a whole number from {} to {}, not {}", what, low, high, word);
  }
  return *number;
}

int Words::NextOf(std::initializer_list<std::string_view> choices) {
  int position = 0;
  for (const std::string_view choice : choices) {
    if (Accept(choice)) return position;
    ++position;
  }
  throw Failure("expected {}, not \"{}\"", fmt::to_string(fmt::join(choices, "|")), Peek());
}

bool Words::Accept(std::string_view word) {
  // Next is called only after a match, so a refused word stays for NextOf's following choice.
  if (!rt::EqualsIgnoringCase(Peek(), word)) return false;
  Next(word);
  return true;
}

std::string_view Words::Rest() { return std::exchange(rest, {}); }

}  // namespace playtest
