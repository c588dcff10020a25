#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

namespace {

#ifdef __SANITIZE_ADDRESS__

// Apart from the sanitizer's own exit code, 1.
enum Outcome { STOOD = 10, ELSEWHERE_IN_ITS_PAGE, NOT_LOADED };

/// In a child: allocates `before` blocks of the library's size, loads it, and runs the leak check if its
/// block came to lie 16 bytes into a page, where the bytes before it are the allocator's chunk header.
int PlaceTheBlockAndCheck(int before) {
  const pid_t child = fork();
  if (child == 0) {
    std::vector<void*> kept;
    for (int i = 0; i < before; ++i) kept.push_back(std::malloc(24));
    void* library = dlopen(THREAD_LOCAL_BLOCK, RTLD_NOW);
    auto* block = library ? reinterpret_cast<char* (*)()>(dlsym(library, "ThreadLocalBlock")) : nullptr;
    if (!block) _exit(NOT_LOADED);
    if (reinterpret_cast<std::uintptr_t>(block()) % 4096 != 16) _exit(ELSEWHERE_IN_ITS_PAGE);
    __lsan_do_recoverable_leak_check();
    _exit(STOOD);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

#endif

TEST(LeakCheckTest, ALoadedLibrarysThreadLocalBlockWhereverItLiesLeavesTheCheckStanding) {
#ifndef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "only the sanitizer's build checks for leaks";
#else
  // Blocks of this size lie 48 bytes apart, so one place in 256 is 16 bytes into a page.
  for (int before = 0; before < 600; ++before) {
    const int outcome = PlaceTheBlockAndCheck(before);
    if (outcome == ELSEWHERE_IN_ITS_PAGE) continue;
    ASSERT_EQ(outcome, STOOD) << "after " << before << " blocks";
    return;
  }
  FAIL() << "the block never lay 16 bytes into a page";
#endif
}

}  // namespace
