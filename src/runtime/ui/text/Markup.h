#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/math/Math.h"

namespace rt {

/// A text with its `<color=…>` tags taken out. Anything that is no such tag stays as it was written.
class Markup {
 public:
  void Parse(std::string_view source);

  const std::string& plain() const { return _plain; }
  /// The colour of the innermost tag around a byte of `plain`.
  std::optional<Color> ColorAt(std::uint32_t offset) const;

 private:
  struct Span {
    std::uint32_t start;
    std::optional<Color> color;
  };

  size_t ReadTag(std::string_view rest);

  std::string _plain;
  std::vector<Span> spans;
  std::vector<Color> openTags;
};

}  // namespace rt
