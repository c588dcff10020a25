#pragma once

namespace platform {
class DesktopPlatform;
}

namespace rt {
class World;
}

/// Runs the world at its own steady rate, and shows it, until the player or the game ends it. While the
/// window lacks the focus the world is paused and gets no frames.
void RunFrameLoop(platform::DesktopPlatform& desktop, rt::World& world);
