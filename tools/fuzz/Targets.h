#pragma once

#include <span>
#include <string_view>

namespace playtest {
class Driver;
}

namespace fuzz {

/// One kind of text that comes from outside the code. Both steps start in an empty world, and throw when
/// they see a fault.
struct Target {
  using Step = void (*)(playtest::Driver&, std::string_view text);

  std::string_view name;
  /// Gives the text to the classes that read it.
  Step read;
  bool readsContent = false;  ///< A world without content is made many times faster.
  /// Plays the whole game on it, which takes far longer. Null where reading is all there is to do.
  Step play = nullptr;
};

std::span<const Target> AllTargets();

}  // namespace fuzz
