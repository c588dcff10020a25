#pragma once

#include "platform/desktop/gl/Name.h"
#include "platform/desktop/gl/Program.h"
#include "platform/desktop/gl/ScreenArea.h"
#include "runtime/render/DrawList.h"

namespace platform::gl {

class Textures;

/// Draws the interface's flat triangles over the finished views.
class FlatPass {
 public:
  explicit FlatPass(Textures& textures);

  void Draw(const rt::DrawList& list, const ScreenArea& area);

 private:
  Textures& textures;
  Program plain;
  Program textured;
  VertexArray layout;
  Buffer vertices;
  Buffer indices;
};

}  // namespace platform::gl
