#include "runtime/host/Static.h"

#include <vector>

namespace rt {
namespace {

std::vector<std::unique_ptr<detail::StaticBase>>& Statics() {
  static std::vector<std::unique_ptr<detail::StaticBase>> statics;
  return statics;
}

}  // namespace

void detail::KeepStatic(std::unique_ptr<StaticBase> value) { Statics().push_back(std::move(value)); }

void ResetStatics() {
  for (size_t i = 0; i < Statics().size(); ++i) Statics()[i]->Reset();
}

}  // namespace rt
