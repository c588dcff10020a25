#include "platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace platform {
namespace {

constexpr int MIN_WIDTH = 320;
constexpr int MIN_HEIGHT = 180;

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Without a display SDL quietly settles for a driver that shows nothing.
bool FellBackToInvisibleDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (driver == "offscreen" || driver == "dummy") && (!requested || driver != requested);
}

SDL_Window* Open(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect area{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height};
  if (options.fullscreen && !options.offscreen) {
    // Until the switch after the first picture, a window without a frame stands in for the full screen.
    flags |= SDL_WINDOW_BORDERLESS;
    SDL_GetDisplayBounds(0, &area);  // Without a window manager nothing else would enlarge the window.
  }
  return SDL_CreateWindow(options.title.c_str(), area.x, area.y, area.w, area.h, flags);
}

}  // namespace

rt::Rect FitShape(float aspect, rt::Vec2 area) {
  const float width = std::max(1.F, std::min(area.x, std::round(area.y * aspect)));
  const float height = std::max(1.F, std::min(area.y, std::round(area.x / aspect)));
  return {std::floor((area.x - width) / 2), std::floor((area.y - height) / 2), width, height};
}

Window::Video::Video(bool offscreen) {
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  // Wayland cannot run without this folder, and its library would print an error of its own about that.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  // Through GLX a missing driver ends the process from inside Xlib, before we can say what is wrong.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
  if (FellBackToInvisibleDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("There is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : aspect(static_cast<float>(std::max(options.width, 1)) /
             static_cast<float>(std::max(options.height, 1))),
      video(options.offscreen),
      window(Open(options), SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext),
      fullscreenWish(options.fullscreen && !options.offscreen) {
  if (!context) Fail("The graphics driver does not offer OpenGL ES 3.0");
  if (options.offscreen) return;
  SDL_SetWindowMinimumSize(window.get(), MIN_WIDTH, MIN_HEIGHT);
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
}

rt::Vec2 Window::pixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window.get(), &width, &height);
  return {width, height};
}

rt::Rect Window::picture() const { return FitShape(aspect, pixelSize()); }

rt::Vec2 Window::size() const { return picture().size(); }

rt::Vec2 Window::ToScreen(float windowX, float windowY) const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window.get(), &width, &height);
  const rt::Vec2 fraction = rt::Vec2(windowX, windowY) / rt::Vec2(std::max(width, 1), std::max(height, 1));
  return rt::Vec2(fraction.x, 1 - fraction.y) * pixelSize() - picture().min();
}

void Window::fullscreen(bool value) {
  fullscreenWish = value;
  if (hasPresented) Switch();
}

void Window::Switch() {
  const bool isFullscreen = (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (fullscreenWish != isFullscreen)
    SDL_SetWindowFullscreen(window.get(), fullscreenWish ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  if (!fullscreenWish) SDL_SetWindowBordered(window.get(), SDL_TRUE);  // In place of the frameless stand-in.
}

void Window::Present() {
  SDL_GL_SwapWindow(window.get());
  if (!std::exchange(hasPresented, true)) Switch();
}

}  // namespace platform
