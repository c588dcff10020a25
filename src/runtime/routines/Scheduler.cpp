/*
 * Runs routines by slot. Start puts a routine in a task, links it to its owner and resumes it at
 * once; the co_await that it reaches calls Suspend, which queues a wait for the executing slot,
 * and ResumeDue later resumes the tasks whose waits are over. End unlinks a task and moves its
 * generation on, so that handles and queued waits which still name the slot stop matching. A
 * resumed routine may start or end others, so `tasks` and the queues can grow and move during
 * Resume.
 */
#include "runtime/routines/Scheduler.h"

#include "runtime/scene/Object.h"

namespace rt {
namespace {

/// A started routine. Those of one owner form a list; slot 0 is never used and ends it.
struct Task {
  Routine routine;
  std::coroutine_handle<> innermost;  ///< Where it waits: in itself, or in a routine that it awaits.
  Component* owner = nullptr;
  Scheduler::Job job = Scheduler::Job::Routine;
  size_t nameHash = 0;
  std::uint32_t generation = 1;  ///< Moves on when the task ends, which voids its handle and its wait.
  std::uint32_t next = 0;
  std::uint32_t previous = 0;
  bool isExecuting = false;
};

struct Waiting {
  RoutineHandle task;
  Wait::Kind kind;
  std::int64_t sinceFrame;
  double until;
  RoutineHandle awaited;

  // A physics step or end of frame needs no test, since those queues are run at just that moment.
  // Timed waits also need a later frame: a wait of 0 seconds begun in frame 10 is over in frame 11
  // at the earliest.
  bool IsOver() const {
    switch (kind) {
      case Wait::Kind::PhysicsStep:
      case Wait::Kind::EndOfFrame: return true;
      case Wait::Kind::Routine: return !awaited.isRunning();
      case Wait::Kind::UnscaledSeconds:
        return Time::frame() > sinceFrame && !(Time::unscaledNow() + Time::ROUNDING < until);
      default: return Time::frame() > sinceFrame && Time::HasReached(until);
    }
  }
};

using Queue = std::vector<Waiting>;

// Entry 0 has no owner and generation 1, so a default handle (slot 0, generation 0) is never
// running. It also absorbs the write to `previous` at a list's end.
auto& tasks = Static<std::vector<Task>>(1);
auto& freeSlots = Static<std::vector<std::uint32_t>>();
auto& executingSlot = Static<std::uint32_t>(0);
auto& frameQueue = Static<Queue>();
auto& callQueue = Static<Queue>();
auto& physicsQueue = Static<Queue>();
auto& endOfFrameQueue = Static<Queue>();

Queue& QueueFor(Wait::Kind kind) {
  switch (kind) {
    case Wait::Kind::PhysicsStep: return physicsQueue;
    case Wait::Kind::EndOfFrame: return endOfFrameQueue;
    case Wait::Kind::DelayedCall: return callQueue;
    default: return frameQueue;
  }
}

size_t HashOf(std::string_view name) { return name.empty() ? 0 : std::hash<std::string_view>()(name); }

bool Matches(const Task& task, Scheduler::Job job, size_t nameHash) {
  return task.job == job && (nameHash == 0 || task.nameHash == nameHash);
}

std::uint32_t TakeSlot() {
  if (freeSlots.empty()) {
    tasks.emplace_back();
    return static_cast<std::uint32_t>(tasks.size() - 1);
  }
  const std::uint32_t slot = freeSlots.back();
  freeSlots.pop_back();
  return slot;
}

void Release(std::uint32_t slot) {
  // The frame is destroyed on return, when the slot is already free: destructors in it may start
  // routines and so move `tasks`.
  const Routine ended = std::move(tasks[slot].routine);
  freeSlots.push_back(slot);
}

}  // namespace

bool RoutineHandle::isRunning() const { return slot < tasks.size() && tasks[slot].generation == generation; }

void RoutineHandle::Stop() const {
  if (isRunning()) Scheduler::End(slot);
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiting) const {
  Scheduler::Suspend(waiting, Wait::Kind::Routine, 0, *this);
}

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
  Scheduler::Suspend(waiting, kind, seconds, {});
}

RoutineHandle Scheduler::Start(Component& owner, Job job, std::string_view name, Routine routine) {
  if (!routine.frame || !owner.object().activeInScene()) return {};

  const std::uint32_t slot = TakeSlot();
  Task& task = tasks[slot];
  task.innermost = routine.frame;
  task.routine = std::move(routine);
  task.owner = &owner;
  task.job = job;
  task.nameHash = HashOf(name);
  task.previous = 0;
  task.next = std::exchange(owner.firstRoutine, slot);
  tasks[task.next].previous = slot;

  // Taken before Resume, which may end the task or move `tasks` and leave the reference dangling.
  const RoutineHandle handle(slot, task.generation);
  Resume(slot);
  return handle;
}

void Scheduler::StopRoutines(Component& owner, std::string_view name) {
  const size_t nameHash = HashOf(name);
  for (std::uint32_t slot = owner.firstRoutine; slot != 0;) {
    const std::uint32_t next = tasks[slot].next;
    if (Matches(tasks[slot], Job::Routine, nameHash)) End(slot);
    slot = next;
  }
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) {
  const size_t nameHash = HashOf(name);
  for (std::uint32_t slot = owner.firstRoutine; slot != 0; slot = tasks[slot].next) {
    if (Matches(tasks[slot], Job::Call, nameHash)) return true;
  }
  return false;
}

void Scheduler::StopAll(Component& owner) {
  while (owner.firstRoutine != 0) End(owner.firstRoutine);
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, Wait::Kind kind, double seconds,
                        RoutineHandle awaited) {
  Task& task = tasks[executingSlot];
  // A routine that was ended from within gets here without an owner. With no wait queued, it is
  // not resumed again.
  if (!task.owner) return;
  task.innermost = waiting;
  const double now = kind == Wait::Kind::UnscaledSeconds ? Time::unscaledNow() : Time::now();
  QueueFor(kind).push_back({{executingSlot, task.generation}, kind, Time::frame(), now + seconds, awaited});
}

void Scheduler::Resume(std::uint32_t slot) {
  // Kept because End clears the task's owner, while a fault still has to be reported.
  const Component& owner = *tasks[slot].owner;
  // Calls nest when a routine starts another. The outer slot is put back afterwards, so that its
  // next wait is queued for the right task.
  const std::uint32_t outerSlot = std::exchange(executingSlot, slot);
  tasks[slot].isExecuting = true;
  tasks[slot].innermost.resume();
  executingSlot = outerSlot;

  const bool isDone = tasks[slot].routine.frame.done();
  if (isDone) owner.Guard([slot] { tasks[slot].routine.await_resume(); });

  tasks[slot].isExecuting = false;
  if (!tasks[slot].owner) {
    Release(slot);
  } else if (isDone) {
    End(slot);
  }
}

void Scheduler::End(std::uint32_t slot) {
  Task& task = tasks[slot];
  (task.previous != 0 ? tasks[task.previous].next : task.owner->firstRoutine) = task.next;
  tasks[task.next].previous = task.previous;
  task.owner = nullptr;
  // The count survives reuse of the slot: a handle to slot 3, generation 1 stays void while the
  // next task there runs as generation 2.
  ++task.generation;
  // One that is ended from within runs on to its next wait, and Resume frees it.
  if (!task.isExecuting) Release(slot);
}

template <class Queue>
void Scheduler::ResumeDue(Queue& queue) {
  // Waits that begin meanwhile are added at the end and left for the next run.
  const size_t count = queue.size();
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    // A copy, since Resume may add to this queue and move its entries.
    const Waiting waiting = queue[i];
    if (!waiting.task.isRunning()) continue;
    // A doomed owner's wait is kept rather than dropped, as the owner may yet be spared.
    if (waiting.IsOver() && !tasks[waiting.task.slot].owner->isDoomed()) {
      Resume(waiting.task.slot);
    } else {
      queue[kept++] = waiting;
    }
  }
  // Of three waits with the second over, the third has moved to place 1 and place 2 is erased;
  // waits added meanwhile close up behind.
  queue.erase(queue.begin() + kept, queue.begin() + count);
}

void Scheduler::ResumeAfterFrameHooks() {
  ResumeDue(frameQueue);
  ResumeDue(callQueue);
}

void Scheduler::ResumeAfterPhysicsStep() { ResumeDue(physicsQueue); }

void Scheduler::ResumeAtEndOfFrame() { ResumeDue(endOfFrameQueue); }

}  // namespace rt
