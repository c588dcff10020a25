#pragma once

#include <cstddef>
#include <functional>

/// How often the program has taken memory from the heap.
std::size_t AllocationCount();

/// The most memory, in bytes, that `work` added to what the process held, at any moment while it ran: it
/// shows a large buffer that was filled and freed again.
std::size_t PeakMemoryGrowth(const std::function<void()>& work);
