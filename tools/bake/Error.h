#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A fault in the content, worded as "file:line: message".
class Error : public std::runtime_error {
 public:
  Error(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

}  // namespace bake
