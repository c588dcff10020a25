#include "support/Allocations.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>
#include <string>

namespace {

std::atomic<std::size_t> allocationCount;

constexpr std::size_t KIB = 1024;

/// The most memory that the process has held in pages since the mark was last reset, in bytes.
std::size_t PeakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string field; status >> field;) {
    std::size_t kib = 0;
    if (field == "VmHWM:" && status >> kib) return kib * KIB;
  }
  throw std::runtime_error("/proc/self/status gives no peak of the resident memory");
}

}  // namespace

std::size_t AllocationCount() { return allocationCount; }

std::size_t PeakMemoryGrowth(const std::function<void()>& work) {
  // Writing 5 sets the peak back to what the process holds now.
  constexpr const char* RESET_PEAK = "5";
  std::ofstream reset("/proc/self/clear_refs");
  reset << RESET_PEAK;
  reset.close();
  if (!reset) throw std::runtime_error("the peak of the resident memory cannot be reset");
  const std::size_t before = PeakResidentBytes();
  work();
  return PeakResidentBytes() - before;
}

// The array forms go through these.

void* operator new(std::size_t size) {
  allocationCount.fetch_add(1, std::memory_order_relaxed);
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
