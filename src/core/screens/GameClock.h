#pragma once

#include "runtime/routines/Routine.h"

/// The time scale as the game sets it. While any ClockStop is held the clock stands still, and a scale set
/// here waits until the last of them lets go.
namespace GameClock {

/// The scale of play, whether or not a stop hides it just now.
float scale();
void scale(float value);
/// Whether some overlay holds the clock.
bool isHeld();

/// Stops the world of a stage that is being left, from the choice of a way out until its scene is unloaded.
/// Play stands still as under any stop, but the screens' own time runs on: see screenDelta.
void StopWorld(bool isStopped);
bool isWorldStopped();
/// The frame's time for fades, the change splash and the waits on the way out of a stage: scaled time,
/// which a stopped world does not hold up. Any other stop does.
float screenDelta();
/// Waits so many seconds of screenDelta.
rt::Routine ScreenSeconds(double seconds);

}  // namespace GameClock

/// An overlay's hold on the clock. Holds may overlap and end in any order.
class ClockStop {
 public:
  ClockStop() = default;
  ClockStop(const ClockStop&) = delete;
  ClockStop& operator=(const ClockStop&) = delete;
  ~ClockStop() { Release(); }

  /// Each does nothing when repeated.
  void Hold();
  void Release();

  bool isHeld() const { return _isHeld; }

 private:
  bool _isHeld = false;
};
