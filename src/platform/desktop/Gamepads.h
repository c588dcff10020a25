#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <SDL2/SDL.h>

#include "platform/desktop/SdlSubsystem.h"
#include "runtime/host/InputPort.h"

namespace platform {

/// The connected pads. Each takes the lowest free number and keeps it until it is unplugged.
class Gamepads {
 public:
  Gamepads();

  /// Appends what an SDL event means for the game; events that do not come from a pad mean nothing.
  void Translate(const SDL_Event& event, std::vector<rt::InputEvent>& out);
  void Rumble(std::uint32_t milliseconds);

 private:
  static constexpr int NO_PAD = 0;
  static constexpr SDL_JoystickID NO_DEVICE = -1;

  struct Pad {
    std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> handle{nullptr,
                                                                              SDL_GameControllerClose};
    SDL_JoystickID id = NO_DEVICE;
    rt::Vec2 leftStick;  ///< As the hardware reports it, before the dead zone.
    rt::Vec2 rightStick;
  };

  int NumberOf(SDL_JoystickID id) const;
  void AdoptNewPads(std::vector<rt::InputEvent>& out);
  void Unplug(int number, std::vector<rt::InputEvent>& out);
  void MoveAxis(int number, int axis, float value, std::vector<rt::InputEvent>& out);

  SdlSubsystem subsystem;
  std::array<Pad, rt::MAX_PADS> pads;
};

}  // namespace platform
