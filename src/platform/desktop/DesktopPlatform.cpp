/*
 * Owns the desktop's ports and feeds them from SDL's event queue. PumpEvents passes each event to
 * Handle, which keeps quitting and focus to itself and gives the rest to the input.
 */
#include "platform/desktop/DesktopPlatform.h"

namespace platform {

// Members are built in the order of the class, so the window exists before the display, and the
// input before the device that borrows its pads.
DesktopPlatform::DesktopPlatform(const DesktopOptions& options)
    : window({.title = options.title, .fullscreen = !options.windowed}),
      display(window),
      storage(options.dataFolder),
      input(window),
      device(window, input.gamepads, options.locale, options.windowed) {}

// The pointers lead to members, so this object has to outlive their users and stay in place.
rt::Ports DesktopPlatform::ports() {
  rt::Ports all;
  all.clock = &clock;
  all.storage = &storage;
  all.display = &display;
  all.input = &input;
  all.audio = &audio;
  all.web = &web;
  all.pictures = &pictures;
  all.device = &device;
  all.assetPacks = &assetPacks;
  all.adverts = &adverts;
  all.analytics = &analytics;
  return all;
}

void DesktopPlatform::PumpEvents(double seconds) {
  // With a null event SDL leaves what it found in the queue for the loop below. Rounding up keeps
  // a wait of 0.0004 s at 1 ms instead of none.
  if (seconds > 0) SDL_WaitEventTimeout(nullptr, rt::ToInt(std::ceil(seconds * 1000)));
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void DesktopPlatform::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: _isClosed = true; break;  // SDL makes one of SIGTERM and SIGINT too.
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Focus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Focus(false);
      break;
    default: input.Handle(event);
  }
}

void DesktopPlatform::Focus(bool hasFocus) {
  _hasFocus = hasFocus;
  audio.Suspend(!hasFocus);
  if (!hasFocus) input.CancelTouches();
}

}  // namespace platform
