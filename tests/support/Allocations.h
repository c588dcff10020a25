#pragma once

#include <cstddef>

/// How often the program has taken memory from the heap.
std::size_t AllocationCount();
