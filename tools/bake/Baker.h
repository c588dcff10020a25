#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace bake {

struct Options {
  std::string contentDir;
  std::string outDir;
  unsigned threads = 1;
  uint64_t version = 1;  ///< Everything is baked again when this changes.
};

struct Report {
  int baked = 0;
  int removed = 0;
  std::vector<std::string> errors;
  std::map<std::string, std::string> outputs;  ///< Every output, with its note.
};

/// Brings the output folder up to date with the content. A source that fails keeps its last good outputs.
Report Bake(const Options& options);

}  // namespace bake
