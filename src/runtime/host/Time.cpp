/*
 * Adds the scale to a running count of frames, which physics steps catch up with, one a call until
 * BeginPhysicsStep returns false.
 */
#include "runtime/host/Time.h"

#include "runtime/math/Math.h"

namespace rt {

void Time::scale(float value) {
  constexpr float MAX_SCALE = 100;
  clocks.scale = Clamp(value, 0, MAX_SCALE);
}

void Time::BeginFrame() {
  ++clocks.frame;
  clocks.frameScale = clocks.scale;
  clocks.scaledFrames += clocks.frameScale;
}

bool Time::BeginPhysicsStep() {
  // At scale 0.5 a step falls due every second frame; at 2, two in each.
  const bool isDue = static_cast<double>(clocks.physicsSteps + 1) <= clocks.scaledFrames;
  if (isDue) ++clocks.physicsSteps;
  clocks.now = isDue ? physicsNow() : clocks.scaledFrames / FRAMES_PER_SECOND;
  clocks.delta = isDue ? STEP : STEP * clocks.frameScale;
  return isDue;
}

}  // namespace rt
