/*
 * Replaces the program's global new and delete with versions over malloc and free that count
 * allocations, so that a Meter can compare the count before and after its work.
 */
#include "bench/Meter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> allocationCount;

}  // namespace

std::size_t bench::AllocationCount() { return allocationCount; }

// The array and no-throw forms go through these.

void* operator new(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would be taken for a failure.
  void* memory = std::malloc(std::max<std::size_t>(size, 1));
  if (!memory) throw std::bad_alloc();
  return memory;
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
