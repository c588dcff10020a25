/*
 * Counts the bytes held on the heap by standing between the program and its allocator. In the
 * sanitizer build that is a pair of hooks; elsewhere this code defines `malloc` and its relatives
 * itself and passes the work on to the C library. Either way a block taken goes through Took and a
 * block given back through Gave, which move shared atomic counters. Watch marks a starting point
 * in them, and the two queries answer relative to it.
 */
#include "fuzz/Heap.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>

namespace fuzz::Heap {
namespace {

constexpr std::size_t KEPT_LARGE = 8;

/// Signed, since memory taken before the count began may be given back.
std::atomic<std::int64_t> held;
// With 100 bytes held at `Watch`, taking 50, giving them back and taking 30 leaves `peak` at 150,
// a growth of 50.
std::atomic<std::int64_t> heldAtWatch;
std::atomic<std::int64_t> peak;
// Goes on counting past KEPT_LARGE, so readers must clamp it before they use it as a length.
std::atomic<std::size_t> largeCount;
std::array<std::atomic<std::size_t>, KEPT_LARGE> large;

void Took(std::size_t requested, std::size_t bytes) {
  const std::int64_t now =
      held.fetch_add(std::int64_t(bytes), std::memory_order_relaxed) + std::int64_t(bytes);
  // A failed exchange loads the current peak into `high`, so the loop ends as soon as another
  // thread has recorded a value at least as great as `now`.
  for (std::int64_t high = peak.load(std::memory_order_relaxed);
       now > high && !peak.compare_exchange_weak(high, now, std::memory_order_relaxed);) {
  }
  if (requested > LARGE_BYTES) {
    const std::size_t slot = largeCount.fetch_add(1, std::memory_order_relaxed);
    if (slot < KEPT_LARGE) large[slot].store(requested, std::memory_order_relaxed);
  }
}

void Gave(std::size_t bytes) { held.fetch_sub(std::int64_t(bytes), std::memory_order_relaxed); }

}  // namespace

void Watch() {
  const std::int64_t now = held.load();
  heldAtWatch = now;
  peak = now;
  // The old sizes stay in `large`, but they are not read until new requests overwrite them.
  largeCount = 0;
}

std::size_t peakGrowth() { return std::size_t(std::max<std::int64_t>(peak - heldAtWatch, 0)); }

std::vector<std::size_t> largeRequests() {
  std::vector<std::size_t> sizes;
  for (std::size_t slot = 0; slot < std::min(largeCount.load(), KEPT_LARGE); ++slot)
    sizes.push_back(large[slot]);
  return sizes;
}

}  // namespace fuzz::Heap

// NOLINTBEGIN(bugprone-reserved-identifier): the names are the C library's and the sanitizer's.
#if defined(__SANITIZE_ADDRESS__)

extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                              void (*onFree)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* memory);
int __sanitizer_get_ownership(const volatile void* memory);
}

namespace {

void OnMalloc(const volatile void* /*memory*/, std::size_t size) { fuzz::Heap::Took(size, size); }
void OnFree(const volatile void* memory) {
  // The size may be asked only of a block that the sanitizer owns. This also leaves out null.
  if (__sanitizer_get_ownership(memory) != 0) fuzz::Heap::Gave(__sanitizer_get_allocated_size(memory));
}

[[maybe_unused]] const int hooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree);

}  // namespace

#else

#include <malloc.h>
#include <stdlib.h>

/// The C library's own allocator, under the names that it exports for those who take the usual ones.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
void __libc_free(void* memory);
}

namespace {

// A block's usable size can exceed the request, and `free` can learn only the usable one. Counting
// that on both sides keeps `held` balanced, while the request itself decides what is large.
void* Counted(void* memory, std::size_t requested) {
  if (memory != nullptr) fuzz::Heap::Took(requested, malloc_usable_size(memory));
  return memory;
}

}  // namespace

extern "C" {

void* malloc(std::size_t size) noexcept { return Counted(__libc_malloc(size), size); }

void* calloc(std::size_t count, std::size_t size) noexcept {
  return Counted(__libc_calloc(count, size), count * size);  // A product that overflows gives null.
}

void* realloc(void* memory, std::size_t size) noexcept {
  // Read before the call, since the old block may be gone afterwards.
  const std::size_t old = memory != nullptr ? malloc_usable_size(memory) : 0;
  void* moved = __libc_realloc(memory, size);
  if (moved == nullptr && size != 0) return nullptr;  // The old block stands.
  fuzz::Heap::Gave(old);
  return Counted(moved, size);
}

void free(void* memory) noexcept {
  if (memory != nullptr) fuzz::Heap::Gave(malloc_usable_size(memory));
  __libc_free(memory);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  return Counted(__libc_memalign(alignment, size), size);
}
// Goes through `memalign` above, which does the counting, so the block is counted once.
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }
void* valloc(std::size_t size) noexcept { return Counted(__libc_valloc(size), size); }
void* pvalloc(std::size_t size) noexcept { return Counted(__libc_pvalloc(size), size); }

int posix_memalign(void** memory, std::size_t alignment, std::size_t size) noexcept {
  // With pointers of 8 bytes, 24 passes the first test but fails the second, as 24 & 23 is 16.
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
  void* aligned = memalign(alignment, size);
  if (aligned == nullptr) return ENOMEM;
  *memory = aligned;
  return 0;
}

}  // extern "C"

#endif
// NOLINTEND(bugprone-reserved-identifier)
