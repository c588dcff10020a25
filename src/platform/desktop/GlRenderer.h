#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/DrawList.h"

namespace platform {

class Window;

/// The pixels of a drawn picture: red, green, blue and alpha, from the top row down.
struct Snapshot {
  int width = 0;
  int height = 0;
  std::vector<rt::ColorBytes> pixels;

  const rt::ColorBytes& at(int x, int y) const { return pixels[y * width + x]; }
};

/// Draws the runtime's draw lists into a window with OpenGL ES 3.0.
class GlRenderer {
 public:
  enum class AntiAliasing {
    WhereFast,  ///< On graphics hardware, but not where the processor does the drawing.
    Always,
  };

  /// Throws `std::runtime_error` when the driver refuses a shader. The window must outlive the renderer.
  explicit GlRenderer(Window& window, AntiAliasing antiAliasing = AntiAliasing::WhereFast);
  ~GlRenderer();

  void Draw(const rt::DrawList& list);

  /// The picture just drawn; take it before the window presents it.
  Snapshot Capture() const;

  /// Writes `Capture()` to a file. A failure is logged and answers false.
  bool SavePng(const std::string& path) const;

 private:
  struct Passes;

  Window& window;
  std::unique_ptr<Passes> passes;
};

}  // namespace platform
