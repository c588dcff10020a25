#pragma once

#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/Window.h"
#include "runtime/host/DisplayPort.h"

namespace platform {

/// Shows frames in the window. Only the latest is drawn, so frames that catch up cost no drawing.
class DesktopDisplay : public rt::DisplayPort {
 public:
  explicit DesktopDisplay(Window& window) : window(window), renderer(window) {}

  rt::Vec2 size() const override { return window.size(); }
  void Show(const rt::DrawList& list) override { latest = &list; }

  /// Only while the world that showed the frame lives.
  void Present() {
    if (latest) renderer.Draw(*latest);
    window.Present();
  }

 private:
  Window& window;
  GlRenderer renderer;
  const rt::DrawList* latest = nullptr;
};

}  // namespace platform
