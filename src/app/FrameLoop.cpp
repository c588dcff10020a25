#include "FrameLoop.h"

#include <utility>

#include "platform/desktop/DesktopPlatform.h"
#include "platform/desktop/FramePacer.h"
#include "runtime/host/Device.h"
#include "runtime/host/World.h"

namespace {

/// In the background the window is still redrawn this often, since it may be uncovered or resized.
constexpr double BACKGROUND_REDRAW_SECONDS = 0.25;

bool IsOver(const platform::DesktopPlatform& desktop) {
  return desktop.isClosed() || rt::Device::quitRequested();
}

void WaitInBackground(platform::DesktopPlatform& desktop, rt::World& world) {
  world.Pause(true);
  world.Frame();  // Shows what the pause has opened, and writes the preferences.
  while (!desktop.hasFocus() && !IsOver(desktop)) {
    desktop.display.Present();
    desktop.PumpEvents(BACKGROUND_REDRAW_SECONDS);
  }
  if (desktop.hasFocus()) world.Pause(false);
}

}  // namespace

void RunFrameLoop(platform::DesktopPlatform& desktop, rt::World& world) {
  platform::FramePacer pacer;
  double lastTime = desktop.clock.SteadySeconds();
  const auto lap = [&] {
    const double now = desktop.clock.SteadySeconds();
    return now - std::exchange(lastTime, now);
  };

  double idleSeconds = 0;
  for (desktop.PumpEvents(); !IsOver(desktop); desktop.PumpEvents(idleSeconds)) {
    if (!desktop.hasFocus()) {
      WaitInBackground(desktop, world);
      lap();  // That time is not made up.
      continue;
    }
    const int frames = pacer.Advance(lap());
    for (int frame = 0; frame < frames && !IsOver(desktop); ++frame) world.Frame();
    if (frames > 0) desktop.display.Present();
    idleSeconds = frames > 0 ? 0 : pacer.secondsUntilDue();
  }
}
