#pragma once

#include <cstddef>
#include <vector>

/// What the whole program takes from the heap, the C libraries' `malloc` included, whether or not the memory
/// is ever touched. Outside the sanitizer build the program's own `malloc` counts; in it, the sanitizer's
/// hooks.
namespace fuzz::Heap {

/// A request larger than this is noted one by one.
constexpr std::size_t LARGE_BYTES = std::size_t{64} << 20;

/// Starts counting the peak and the large requests afresh, from what is held now.
void Watch();
/// The most bytes held at any moment since `Watch`, beyond what was held then.
std::size_t peakGrowth();
/// The sizes of the requests over LARGE_BYTES since `Watch`, in order; the first few of them.
std::vector<std::size_t> largeRequests();

}  // namespace fuzz::Heap
