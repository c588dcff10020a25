#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/math/Generator.h"

namespace fuzz {

/// Makes new texts from known ones. It works on whole words and lines as well as on bytes, so that most of
/// what it makes gets past the first check.
class Mutator {
 public:
  explicit Mutator(std::uint64_t seed) : random(seed) {}

  /// The texts to start from. Never empty.
  std::vector<std::string> corpus;

  std::string Next();

 private:
  struct Span {
    std::size_t start, length;
  };

  void Change(std::string& text);
  std::size_t Below(std::size_t count) { return random.Int(0, static_cast<int>(count)); }
  const std::string& AnyText() { return corpus[Below(corpus.size())]; }
  /// The stretch between two of the `separators` around a random place.
  Span AnyPiece(std::string_view text, std::string_view separators);
  Span AnyNumber(std::string_view text);
  std::string CopyOfAnyPiece(std::string_view separators);

  rt::Generator random;
};

}  // namespace fuzz
