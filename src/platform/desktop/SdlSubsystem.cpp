/*
 * Pairs each successful SDL_InitSubSystem with one SDL_QuitSubSystem, because SDL counts the users
 * of a subsystem.
 */
#include "platform/desktop/SdlSubsystem.h"

#include <SDL2/SDL.h>

namespace platform {

SdlSubsystem::SdlSubsystem(std::uint32_t flags) : flags(flags), _running(SDL_InitSubSystem(flags) == 0) {}

SdlSubsystem::~SdlSubsystem() {
  if (_running) SDL_QuitSubSystem(flags);
}

}  // namespace platform
