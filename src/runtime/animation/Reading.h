#pragma once

#include <algorithm>
#include <string_view>

#include "runtime/assets/Node.h"

namespace rt {

/// Takes what comes before the first `separator` off the front of `text`, and the separators after it too.
inline std::string_view TakeWord(std::string_view& text, char separator = ' ') {
  const std::string_view word = text.substr(0, text.find(separator));
  text.remove_prefix(std::min(text.find_first_not_of(separator, word.size()), text.size()));
  return word;
}

/// Runs `work`; a fault in the content is reported and goes no further.
template <class Work>
void Reporting(Work work) {
  try {
    work();
  } catch (const ContentError& error) {
    Report(error);
  }
}

/// Calls `read(entry)` for each entry of a map. A faulty one is reported and passed over.
template <class Read>
void ReadEntries(const Node& map, Read read) {
  for (const Node& entry : map.AsMap()) Reporting([&] { read(entry); });
}

}  // namespace rt
