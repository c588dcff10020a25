#pragma once

#include <cstddef>
#include <vector>

#include "runtime/scene/Object.h"

namespace rt {
namespace detail {

// g++ takes a function that only prefetches for one without effect, and drops the call unless it is inlined
// first.
[[gnu::always_inline]] inline void PrefetchBytes(const void* start, std::size_t size) {
  constexpr std::size_t CACHE_LINE = 64;
  for (std::size_t offset = 0; offset < size; offset += CACHE_LINE)
    __builtin_prefetch(static_cast<const char*>(start) + offset);
}

}  // namespace detail

/// For a loop over many components, now at `index`: starts loading the ones that it will soon reach, and
/// their objects. Thousands of shots outgrow the processor's cache, and such a loop would mostly wait for
/// memory. Entries may be null.
template <class T>
[[gnu::always_inline]] inline void PrefetchAhead(const std::vector<T*>& list, std::size_t index) {
  // A component must have arrived before it can tell where its object is.
  constexpr std::size_t OBJECT_LEAD = 6;
  constexpr std::size_t COMPONENT_LEAD = 2 * OBJECT_LEAD;
  constexpr std::size_t TYPICAL_COMPONENT_SIZE = 256;

  if (index + COMPONENT_LEAD >= list.size()) return;
  if (const T* far = list[index + COMPONENT_LEAD]) detail::PrefetchBytes(far, TYPICAL_COMPONENT_SIZE);
  if (const T* near = list[index + OBJECT_LEAD]) detail::PrefetchBytes(&near->object(), sizeof(Object));
}

}  // namespace rt
