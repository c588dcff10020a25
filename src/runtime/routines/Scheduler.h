#pragma once

#include <string_view>

#include "runtime/routines/Routine.h"

namespace rt {

class Component;

/// Keeps the started routines and delayed calls, and resumes each when its wait is over, oldest wait first.
class Scheduler {
 public:
  enum class Job { Routine, Call };

  static RoutineHandle Start(Component& owner, Job job, std::string_view name, Routine routine);
  /// An empty name stands for every name.
  static void StopRoutines(Component& owner, std::string_view name);
  static bool HasCall(const Component& owner, std::string_view name);
  static void StopAll(Component& owner);

  /// Those that wait for a frame, a time or another routine; then the delayed calls.
  static void ResumeAfterFrameHooks();
  static void ResumeAfterPhysicsStep();
  static void ResumeAtEndOfFrame();

 private:
  friend class RoutineHandle;
  friend class Wait;

  static void Suspend(std::coroutine_handle<> waiting, Wait::Kind kind, double seconds,
                      RoutineHandle awaited);
  static void Resume(std::uint32_t slot);
  static void End(std::uint32_t slot);
  template <class Queue>
  static void ResumeDue(Queue& queue);
};

}  // namespace rt
