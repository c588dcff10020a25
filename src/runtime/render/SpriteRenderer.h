#pragma once

#include "runtime/render/Renderer.h"

namespace rt {

/// Draws its texture on a rectangle in its object's x/y plane, seen from both sides; unlit unless told
/// otherwise. Without a texture it draws a soft round dot.
class SpriteRenderer : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  SpriteRenderer() : Renderer(Shader::Kind::Unlit) {}

  Vec2 size{1, 1};
  Vec2 pivot{0.5F, 0.5F};  ///< Where the object is, in fractions of the rectangle from its bottom left.
  bool billboard = false;  ///< Faces the camera, upright, however the object is turned.

  Bounds WorldBounds() const override;

 protected:
  void Submit(Batcher& batcher) const override;

 private:
  Vec2 center() const { return (0.5F - pivot) * size; }
};

}  // namespace rt
