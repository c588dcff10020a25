#pragma once

#include <memory>

#include "runtime/math/Math.h"

struct ImGuiContext;

namespace rt {

class Texture;

/// Connects Dear ImGui to the runtime's input and draw list. Its one window covers the screen.
class GuiSurface {
 public:
  /// Gui units to the em.
  static constexpr float FONT_SIZE = 16;

  GuiSurface();
  GuiSurface(const GuiSurface&) = delete;
  GuiSurface& operator=(const GuiSurface&) = delete;
  ~GuiSurface();

  /// `scale` is screen pixels to a gui unit.
  void BeginFrame(Vec2 scale);
  void EndFrame(Vec2 scale);

 private:
  ImGuiContext* context;
  std::shared_ptr<Texture> font;
};

}  // namespace rt
