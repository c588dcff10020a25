#pragma once

#include <cstddef>
#include <functional>

/// How often the program has taken memory from the heap.
std::size_t AllocationCount();

/// The most heap memory, in bytes, that `work` added to what the process held, at any moment while it ran:
/// it shows a large buffer that was freed again, also one that was never touched, and counts what the C
/// libraries take as well.
std::size_t PeakMemoryGrowth(const std::function<void()>& work);
