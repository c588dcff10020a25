#include "runtime/host/Static.h"

#include <vector>

namespace rt {
namespace {

/// Holds a value that is never destroyed.
template <class T>
union Lasting {
  Lasting() : value() {}
  ~Lasting() {}  // Does nothing, so the value is never destroyed.
  T value;
};

/// The statics are never destroyed. A world that has been torn down has already put each of them back to its
/// first value. But a library may end the process with exit() from inside a frame, as the display's does when
/// the display goes away, and then the world is whole: its parts lean on each other in an order that the
/// destruction of statics would not follow.
std::vector<std::unique_ptr<detail::StaticBase>>& Statics() {
  static Lasting<std::vector<std::unique_ptr<detail::StaticBase>>> statics;
  return statics.value;
}

}  // namespace

void detail::KeepStatic(std::unique_ptr<StaticBase> value) { Statics().push_back(std::move(value)); }

void ResetStatics() {
  for (size_t i = 0; i < Statics().size(); ++i) Statics()[i]->Reset();
}

}  // namespace rt
