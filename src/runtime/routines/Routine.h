#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

namespace rt {

/// Tells whether a started routine still runs. A routine may `co_await` one to wait for that routine's end.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool isRunning() const;
  /// Ends the routine if it still runs.
  void Stop() const;

  bool await_ready() const { return !isRunning(); }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

 private:
  friend class Scheduler;

  RoutineHandle(std::uint32_t slot, std::uint32_t generation) : slot(slot), generation(generation) {}

  std::uint32_t slot = 0;
  std::uint32_t generation = 0;
};

/// Work that spans frames. Calling the function only prepares it: Component::Start runs it, and so
/// does `co_await` inside another routine, which goes on in the moment that it ends.
///
/// Take arguments by value, since the caller's are gone after the first wait. Never write a lambda
/// inside a `co_await` expression (g++ 12 frees its captures twice); wait for a condition with
/// `while (busy) co_await rt::NextFrame();`.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame ended) const noexcept { return ended.promise().caller; }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    // Frames are recycled, so that starting a routine allocates nothing once the game is warm.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size);

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { fault = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr fault;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame, other.frame);
    return *this;
  }
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return !frame; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
    frame.promise().caller = caller;
    return frame;
  }
  void await_resume() const {
    if (frame && frame.promise().fault) std::rethrow_exception(frame.promise().fault);
  }

 private:
  friend class Scheduler;

  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// What a routine can `co_await`; made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind : std::uint8_t { Seconds, UnscaledSeconds, PhysicsStep, EndOfFrame, Routine, DelayedCall };

  explicit Wait(Kind kind, double seconds = 0) : kind(kind), seconds(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {}

 private:
  Kind kind;
  double seconds;
};

/// Until after the next frame's OnFrame hooks, whatever the time scale.
inline Wait NextFrame() { return Wait(Wait::Kind::UnscaledSeconds); }
/// Scaled time; at least until the next frame.
inline Wait Seconds(double seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait UnscaledSeconds(double seconds) { return Wait(Wait::Kind::UnscaledSeconds, seconds); }
/// Until a physics step has reported its contacts.
inline Wait NextPhysicsStep() { return Wait(Wait::Kind::PhysicsStep); }
/// Until this frame is drawn, or the next if it already is.
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }

}  // namespace rt
