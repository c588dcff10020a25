/*
 * Recycles coroutine frames. Operator delete parks a frame under its exact size, and operator new
 * hands out the one parked last for that size, going to the heap when there is none. A parked
 * frame is poisoned, so that AddressSanitizer reports a late access to an ended routine.
 */
#include "runtime/routines/Routine.h"

#include <sanitizer/asan_interface.h>

#include <map>
#include <vector>

namespace rt {
namespace {

/// The frames of ended routines, by size, waiting to be used again.
class FramePool {
 public:
  ~FramePool() {
    for (const auto& [size, frames] : spare) {
      for (void* frame : frames) ::operator delete(frame);
    }
  }

  void* Take(std::size_t size) {
    std::vector<void*>& frames = spare[size];
    if (frames.empty()) return ::operator new(size);
    void* frame = frames.back();
    frames.pop_back();
    ASAN_UNPOISON_MEMORY_REGION(frame, size);
    return frame;
  }

  void Return(void* frame, std::size_t size) {
    ASAN_POISON_MEMORY_REGION(frame, size);
    spare[size].push_back(frame);
  }

 private:
  std::map<std::size_t, std::vector<void*>> spare;
};

FramePool pool;

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) { return pool.Take(size); }

void Routine::promise_type::operator delete(void* memory, std::size_t size) { pool.Return(memory, size); }

}  // namespace rt
