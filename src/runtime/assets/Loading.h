#pragma once

#include <functional>

namespace rt {

/// Work that was asked for now and is done at the start of a later frame.
struct Loading {
  bool isDone = false;
  bool hasFailed = false;

  float progress() const { return isDone ? 1 : 0; }

  /// Runs `job` at the start of the next frame, after those queued before it.
  static void Queue(std::function<void()> job);
  static void RunQueued();
};

}  // namespace rt
