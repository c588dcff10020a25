/*
 * Builds a mesh from the three lists on the first frame; later changes to them do not show.
 */
#include "stage/effects/st1_boss01_wave.h"

#include "runtime/render/Mesh.h"
#include "runtime/render/MeshRenderer.h"

void st1_boss01_wave::Describe(rt::Type<st1_boss01_wave>& type) {
  RT_FIELDS(type, newVertices, newUV, newTriangles);
}
RT_REGISTER(st1_boss01_wave);

void st1_boss01_wave::OnFirstFrame() {
  auto* renderer = object().As<rt::MeshRenderer>();
  if (!Require(renderer != nullptr, "MeshRenderer", "missing")) return;
  // Each three indices make one triangle; the two default ones share the edge 1-3.
  renderer->mesh = std::make_shared<rt::Mesh>(newVertices, newTriangles, newUV);
  renderer->mesh->assetPath("myMesh");
}
