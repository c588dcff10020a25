/*
 * Replaces the program's global new and delete with malloc and free so that allocations can be
 * counted, and reads the peak growth of a piece of work from fuzz::Heap, whose watch must start
 * before the work runs.
 */
#include "support/Allocations.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "fuzz/Heap.h"

namespace {

std::atomic<std::size_t> allocationCount;

}  // namespace

std::size_t AllocationCount() { return allocationCount; }

std::size_t PeakMemoryGrowth(const std::function<void()>& work) {
  fuzz::Heap::Watch();
  work();
  return fuzz::Heap::peakGrowth();
}

// The array forms go through these.

void* operator new(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like failure.
  void* memory = std::malloc(std::max<std::size_t>(size, 1));
  if (!memory) throw std::bad_alloc();
  return memory;
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(std::max<std::size_t>(size, 1));
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
