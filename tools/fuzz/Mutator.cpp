/*
 * Makes a new text by copying one from the corpus and changing it a few times in random ways. A
 * change picks spans of the text, as a place, a word, an entry or a number, and replaces them with
 * fixed values or with pieces copied from the corpus. The generator is shared by all these
 * choices, so the order of the draws decides what a given seed produces.
 */
#include "fuzz/Mutator.h"

#include <algorithm>

namespace fuzz {
namespace {

constexpr std::size_t LONGEST_TEXT = 8192;
constexpr int MOST_CHANGES = 6;
constexpr int MOST_REPEATS = 300;

constexpr std::string_view PUNCTUATION = " \n\"',:/_|~+{}[]";
constexpr std::string_view ENTRY_ENDS = "\n,|'";

// clang-format off
constexpr std::string_view NUMBERS[] = {
    "0", "-1", "1", "2", "3", "7", "21", "100", "9999", "99999999", "2147483647", "-2147483648", "4294967296",
    "0.5", "-0.001", "1e-40", "1e9", "3e38", "-3e38", "1e999", "nan", "inf"};
constexpr std::string_view WORDS[] = {
    "", "null", "true", "[]", "{}", "..", "../", "none", "empty", "all", "{0}", "%s", "<b>", "\\u0027", "\\u0000",
    "\\ud800", "\xFF", "\xE3\x81", "\xF0\x9F\x9A\x81"};
// clang-format on

}  // namespace

std::string Mutator::Next() {
  // A copy, so the changes leave the corpus as it was.
  std::string text = AnyText();
  for (int changes = random.Int(1, MOST_CHANGES + 1); changes > 0; --changes) Change(text);
  return text.substr(0, LONGEST_TEXT);
}

void Mutator::Change(std::string& text) {
  const auto replace = [&](Span span, std::string_view with) { text.replace(span.start, span.length, with); };
  const Span place{Below(text.size() + 1), 0};
  const Span word = AnyPiece(text, PUNCTUATION);
  // The spans are positions in the text as it is now, so they hold only until the first
  // replacement.
  const Span entry = AnyPiece(text, ENTRY_ENDS);

  switch (random.Int(0, 12)) {
    case 0: return replace({place.start, 1}, std::string(1, static_cast<char>(random.Int(0, 256))));
    case 1: return replace({place.start, Below(2)}, PUNCTUATION.substr(Below(PUNCTUATION.size()), 1));
    // The shift favours short cuts: a draw of 800 shifted by 3 removes 100 bytes.
    case 2: return replace({place.start, Below(text.size() + 1) >> Below(8)}, "");
    case 3: return replace(word, WORDS[Below(std::size(WORDS))]);
    case 4: return replace(word, CopyOfAnyPiece(PUNCTUATION));
    case 5: return replace(entry, CopyOfAnyPiece(ENTRY_ENDS));
    case 6: return replace({AnyPiece(text, "\n").start, 0}, CopyOfAnyPiece("\n") + '\n');
    case 7: {
      // Takes the entry with the separator after it, or else just its first byte. At the end of
      // the text `substr` clips the length.
      const std::string once = text.substr(entry.start, Below(2) == 0 ? entry.length + 1 : 1);
      for (int count = random.Int(1, MOST_REPEATS) >> Below(8); count > 0 && text.size() < LONGEST_TEXT;
           --count)
        text.insert(entry.start, once);
      return;
    }
    // Four of the twelve draws, 8 to 11, end here.
    default: {
      const Span number = AnyNumber(text);
      return replace(number, NUMBERS[Below(std::size(NUMBERS))]);
    }
  }
}

Mutator::Span Mutator::AnyPiece(std::string_view text, std::string_view separators) {
  // Without a separator before the place, `npos` + 1 wraps to 0, the start of the text. In "ab,cd"
  // with place 4, the comma at 2 gives start 3 and length 2, which is "cd".
  const std::size_t start = text.substr(0, Below(text.size() + 1)).find_last_of(separators) + 1;
  return {start, std::min(text.find_first_of(separators, start), text.size()) - start};
}

Mutator::Span Mutator::AnyNumber(std::string_view text) {
  constexpr std::string_view SIGNS = "0123456789.-";
  // Finds the next digit, then steps back over signs and digits to where the number begins. In
  // "x=-1.5;" from place 0 the digit is at 3, the start at 2 and the length 4. With no digit
  // ahead, the search back begins at the end of the text and may give an empty span there.
  const std::size_t digit = std::min(text.find_first_of("0123456789", Below(text.size() + 1)), text.size());
  const std::size_t start = text.substr(0, digit).find_last_not_of(SIGNS) + 1;
  return {start, std::min(text.find_first_not_of(SIGNS, start), text.size()) - start};
}

std::string Mutator::CopyOfAnyPiece(std::string_view separators) {
  const std::string& text = AnyText();
  const Span piece = AnyPiece(text, separators);
  return text.substr(piece.start, piece.length);
}

}  // namespace fuzz
