#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <SDL2/SDL.h>

#include "platform/desktop/SdlSubsystem.h"
#include "runtime/math/Math.h"

namespace platform {

/// The machine's own gyroscope, when it has one. It reports turn rates, which add up to an attitude that is
/// level where the machine was when this was made.
class Gyroscope {
 public:
  Gyroscope();

  /// The attitude after a reading; none for an event of another sensor.
  std::optional<rt::Quat> Read(const SDL_SensorEvent& reading);

 private:
  SdlSubsystem subsystem;
  std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)> sensor{nullptr, SDL_SensorClose};
  rt::Quat attitude;
  std::uint32_t lastReadingMs;
};

}  // namespace platform
