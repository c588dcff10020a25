#pragma once

#include <cstdint>
#include <memory>

namespace rt {

/// Counts the changes of a mesh or texture, so that the graphics device knows when its copy of the data is
/// out of date and when it can be freed. A copied owner is a new piece of data.
class Revision {
 public:
  Revision() = default;
  Revision(const Revision&) {}
  Revision& operator=(const Revision& other) {
    if (this != &other) Advance();
    return *this;
  }

  void Advance() { ++*counter; }
  std::uint64_t number() const { return *counter; }

  /// Stands for the owner, and expires with it.
  const std::shared_ptr<std::uint64_t>& token() const { return counter; }

 private:
  std::shared_ptr<std::uint64_t> counter = std::make_shared<std::uint64_t>(1);
};

}  // namespace rt
