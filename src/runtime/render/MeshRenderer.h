#pragma once

#include "runtime/render/Renderer.h"

namespace rt {

class Mesh;

/// Holds a mesh and draws it at its object; lit and tintable ("Action Character") unless told otherwise.
class MeshRenderer : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  MeshRenderer() : Renderer(Shader::Kind::Character) {}

  std::shared_ptr<Mesh> mesh;  ///< Shared; optional.

  Bounds WorldBounds() const override;

 protected:
  void Submit(Batcher& batcher) const override;
};

}  // namespace rt
