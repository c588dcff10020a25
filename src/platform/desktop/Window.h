#pragma once

#include <memory>
#include <string>

#include "runtime/math/Math.h"

struct SDL_Window;

namespace platform {

struct WindowOptions {
  std::string title;
  int width = 1280;  ///< With `height`, also the shape that the picture keeps.
  int height = 720;
  bool fullscreen = false;
  bool offscreen = false;  ///< Nothing is shown and no display is needed; for tools that take pictures.
  bool vsync = true;
};

/// The largest rectangle of whole pixels with the given width-to-height ratio in the middle of `area`.
rt::Rect FitShape(float aspect, rt::Vec2 area);

/// The game's window with its OpenGL ES 3.0 context. However it is resized, the picture keeps its shape
/// between black bars.
class Window {
 public:
  /// Throws `std::runtime_error`, with a message for the player, when there is no display or no usable GL.
  explicit Window(const WindowOptions& options);

  /// Where the picture lies, in pixels from the bottom left of the window.
  rt::Rect picture() const;

  /// The picture's size in pixels: the screen as the game knows it.
  rt::Vec2 size() const;

  /// A place in the window, as mouse events give it, in pixels from the bottom left of the picture.
  rt::Vec2 ToScreen(float windowX, float windowY) const;

  /// Shows what has been drawn; with `vsync` it waits for the display. After the first picture the window
  /// fills the display, when that is wished.
  void Present();

  /// Fills the display, or returns to a window. Before the first picture the switch waits for it: without
  /// a window manager to answer, SDL spends a tenth of a second waiting for one.
  void fullscreen(bool value);

  SDL_Window* handle() const { return window.get(); }

 private:
  /// Holds SDL's video subsystem open.
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  rt::Vec2 pixelSize() const;
  void Switch();

  float aspect;
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  bool fullscreenWish;  ///< Given by the options until the game has its own.
  bool hasPresented = false;
};

}  // namespace platform
