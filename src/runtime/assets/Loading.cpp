/*
 * Keeps jobs in one shared list and runs them in the order they were queued.
 */
#include "runtime/assets/Loading.h"

#include <utility>
#include <vector>

#include "runtime/host/Static.h"

namespace rt {
namespace {

auto& jobs = Static<std::vector<std::function<void()>>>();

}  // namespace

void Loading::Queue(std::function<void()> job) { jobs.push_back(std::move(job)); }

void Loading::RunQueued() {
  // The list is emptied first, so a job queued by a running job waits for the next run and cannot
  // disturb this loop.
  for (const auto& job : std::exchange(jobs, {})) job();
}

}  // namespace rt
