#pragma once

namespace rt {

class ClockPort;
class DisplayPort;
class StoragePort;

/// The runtime's ways to the outside. The platform owns them, and they outlive the world.
struct Ports {
  ClockPort* clock = nullptr;
  DisplayPort* display = nullptr;
  StoragePort* storage = nullptr;
};

/// The ports of the running world.
const Ports& ports();

}  // namespace rt
