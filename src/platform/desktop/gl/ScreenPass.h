#pragma once

#include "platform/desktop/gl/Name.h"
#include "platform/desktop/gl/Program.h"
#include "platform/desktop/gl/ScreenArea.h"
#include "runtime/render/DrawList.h"

namespace platform::gl {

class Textures;

/// Draws what covers a whole view: its sky and its picture effect.
class ScreenPass {
 public:
  explicit ScreenPass(Textures& textures);

  /// Fills what nothing solid has been drawn over.
  void DrawSky(const rt::View& view, float time);

  /// Replaces `pixels` of the bound read framebuffer's picture by their copy through `effect`.
  void DrawEffect(const rt::Material& effect, const Pixels& pixels, float time);

 private:
  void Cover() const;

  Textures& textures;
  Program plainSky;
  Program texturedSky;
  Program crt;
  VertexArray noInputs;
  Texture picture;
};

}  // namespace platform::gl
