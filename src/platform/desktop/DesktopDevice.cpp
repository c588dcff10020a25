/*
 * Answers questions about the computer and carries out the game's wishes through SDL, the C
 * library and the window and pads it is given, which have to outlive it.
 */
#include "platform/desktop/DesktopDevice.h"

#include <algorithm>
#include <cstdlib>

#include <SDL2/SDL.h>
#include <malloc.h>

#include "platform/desktop/Gamepads.h"
#include "platform/desktop/Window.h"
#include "runtime/host/Log.h"
#include "runtime/host/Url.h"

namespace platform {
namespace {

constexpr std::int64_t LONGEST_VIBRATION_MS = 0xFFFF;

}  // namespace

DesktopDevice::DesktopDevice(Window& window, Gamepads& gamepads, std::string locale, bool stayWindowed)
    : window(window), gamepads(gamepads), chosenLocale(std::move(locale)), stayWindowed(stayWindowed) {}

std::string DesktopDevice::locale() const {
  if (!chosenLocale.empty()) return chosenLocale;
  // In the order of precedence that POSIX gives them; an empty variable counts as unset. The value
  // is returned raw, such as de_DE.UTF-8.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return value;
  }
  return {};
}

std::size_t DesktopDevice::memoryInUse() const {
  const auto heap = mallinfo2();
  // Large blocks that malloc maps on their own are counted in hblkhd alone.
  return heap.uordblks + heap.hblkhd;
}

void DesktopDevice::ApplyDisplay(const rt::DisplayWishes& wishes) {
  wishes.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  // A repeated wish does not reach the window again.
  if (!stayWindowed && wishes.fullScreen != fullScreen) {
    fullScreen = wishes.fullScreen;
    window.fullscreen(fullScreen);
  }
}

void DesktopDevice::OpenLink(const std::string& url, const std::string&) {
  // Any other scheme could start a program of its choice. SDL passes the address on as one argument.
  if (rt::IsWebUrl(url) && SDL_OpenURL(url.c_str()) != 0)
    rt::LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

void DesktopDevice::Share(const rt::ShareMessage& message) {
  SDL_SetClipboardText((message.subject + '\n' + message.text).c_str());
}

void DesktopDevice::Vibrate(std::int64_t milliseconds) {
  // The cap comes before the narrowing to 32 bits, so 100000 ms becomes 65535 and a huge value
  // cannot wrap round to a short one.
  gamepads.Rumble(static_cast<std::uint32_t>(std::min(milliseconds, LONGEST_VIBRATION_MS)));
}

}  // namespace platform
