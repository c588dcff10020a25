/*
 * Repaints a sprite or a private copy of the mesh at a steady count of frames, or at once through
 * SetColor.
 */
#include "stage/effects/MeshColor.h"

#include "runtime/render/Mesh.h"
#include "runtime/render/MeshRenderer.h"
#include "runtime/render/SpriteRenderer.h"

void MeshColor::Describe(rt::Type<MeshColor>& type) {
  RT_FIELDS(type, color, framerate);
  RT_OPERATIONS(type, SetFramerate);
}
RT_REGISTER(MeshColor);

void MeshColor::OnActivate() {
  Recolour();
  frame = 0;
}

void MeshColor::OnFirstFrame() {
  // The copy keeps the paint off other objects that use the same mesh.
  if (auto* renderer = object().As<rt::MeshRenderer>(); renderer && renderer->mesh)
    renderer->mesh = mesh = std::make_shared<rt::Mesh>(*renderer->mesh);
  sprite = object().Get<rt::SpriteRenderer>();
  Recolour();
}

void MeshColor::OnFrame() {
  // A framerate of 1 skips one frame and repaints on the next; 0 repaints on every frame.
  if (frame++ < framerate) return;
  Recolour();
  frame = 0;
}

void MeshColor::SetColor(rt::Color value) {
  color = value;
  Recolour();
}

void MeshColor::SetFramerate(int value) {
  framerate = value;
  frame = 0;
}

void MeshColor::Recolour() {
  if (sprite) sprite->color = color;
  // A painted mesh has to be sent to the graphics card again.
  if (mesh && std::exchange(painted, color) != color) mesh->Paint(color);
}
