/*
 * Draws batches of mesh instances, each with the shader variant that its feature mask selects.
 * Begin has to run before a frame's Draw calls, since it stores the time, drops stale mesh copies
 * and uploads the instances that batches refer to by position. Draw then works out the mask,
 * brings that variant's uniforms up to date, sets the GL state and points the instance inputs at
 * the batch's part of the shared buffer.
 */
#include "platform/desktop/gl/MeshPass.h"

#include <algorithm>

#include "platform/desktop/gl/Buffers.h"
#include "platform/desktop/gl/ShaderSources.h"
#include "platform/desktop/gl/Textures.h"
#include "platform/desktop/gl/WaveMap.h"
#include "runtime/render/Material.h"
#include "runtime/render/Mesh.h"

namespace platform::gl {
namespace {

// Bits of a variant's key, each of which becomes the define of the same name. A lit, textured and
// fogged batch has the key 1 + 8 + 16 = 25.
enum Feature : unsigned { LIT = 1, WATER = 2, ADDITIVE = 4, TEXTURED = 8, FOGGED = 16 };

// Each vector of an instance takes one shader input of four floats, so MeshInstance has to be made
// of whole Vec4s in the order the shader declares them.
constexpr GLuint INSTANCE_VECTORS = sizeof(rt::MeshInstance) / sizeof(rt::Vec4);

// One interleaved vertex as it lies in the device's buffer. Upload takes its offsets from this
// struct, so a new field also needs a Feed there and an input in the shader.
struct Vertex {
  rt::Vec3 position;
  rt::Vec3 normal;
  rt::Vec2 uv;
  rt::ColorBytes color;
  float glow;
};

std::string Defines(unsigned features) {
  std::string text;
  if (features & LIT) text += "#define LIT\n";
  if (features & WATER) text += "#define WATER\n";
  if (features & ADDITIVE) text += "#define ADDITIVE\n";
  if (features & TEXTURED) text += "#define TEXTURED\n";
  if (features & FOGGED) text += "#define FOGGED\n";
  return text;
}

// Picks the variant for a batch. Each mask returned here must be among those the constructor
// compiled, because UseProgram looks it up with at(), which throws for an unknown key.
unsigned FeaturesOf(const rt::View& view, const rt::MeshBatch& batch) {
  unsigned features = batch.texture ? TEXTURED : 0u;
  switch (batch.material->kind()) {
    case rt::Shader::Kind::Character:
    case rt::Shader::Kind::Lit: features |= LIT; break;
    // Assigned rather than added, which drops TEXTURED: the water shader reads the wave map
    // through the sampler that a batch's texture would use.
    case rt::Shader::Kind::Water: features = WATER; break;
    case rt::Shader::Kind::Additive: features |= ADDITIVE; break;
    default: break;
  }
  if (view.atmosphere.fog && batch.material->fog && batch.style.queue < rt::Queue::Overlay)
    features |= FOGGED;
  return features;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetState(const rt::View& view, const rt::MeshBatch& batch) {
  const rt::BatchStyle& style = batch.style;
  Switch(GL_BLEND, style.blended);
  Switch(GL_DEPTH_TEST, style.queue < rt::Queue::Overlay);
  // Blended surfaces are still tested against depth but do not write it, so they cannot hide what
  // is drawn behind them later.
  glDepthMask(!style.blended);
  Switch(GL_CULL_FACE, !style.twoSided);
  // Mirroring an instance reverses its winding and an inverted view reverses it again. With
  // neither or both the front is clockwise, with just one it is counter-clockwise.
  glFrontFace(style.mirrored == view.invertCulling ? GL_CW : GL_CCW);
}

void SetView(const Program& program, const rt::View& view) {
  const rt::Atmosphere& air = view.atmosphere;
  program.Set("worldToClip", view.projection * view.worldToCamera);
  // This is the third row of the matrix, so its dot product with a world position gives the depth
  // in camera space that fog is measured by.
  program.Set("worldToDepth", glm::transpose(view.worldToCamera)[2]);
  program.Set("eye", glm::inverse(view.worldToCamera)[3]);
  program.Set("toLight", -air.lightDirection);
  program.Set("lightColor", air.lightColor);
  program.Set("skyAmbient", air.skyAmbient);
  program.Set("groundAmbient", air.groundAmbient);
  program.Set("fogColor", air.fogColor);
  // Holds the start and one over the length, so the shader need not divide. Fog from 20 to 70
  // gives (20, 0.02), and a depth of 45 is then (45 - 20) * 0.02 = 0.5 fogged. The lower bound
  // keeps an empty range from dividing by zero.
  program.Set("fogRange", rt::Vec2(air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, rt::MIN_LENGTH)));
}

}  // namespace

MeshPass::Variant::Variant(unsigned features)
    : program(shaders::MESH_VERTEX, shaders::MESH_FRAGMENT, Defines(features)) {}

MeshPass::MeshPass(Textures& textures) : textures(textures), waveMap(MakeWaveMap()) {
  // Every variant is compiled now, so that none stalls the game or fails in the middle of it.
  for (unsigned base : {0u, +LIT, +ADDITIVE}) {
    for (unsigned extra : {0u, +TEXTURED, +FOGGED, TEXTURED | FOGGED})
      variants.try_emplace(base | extra, base | extra);
  }
  // Water exists only with and without fog, which makes 3 * 4 + 2 = 14 variants. They are built in
  // place because a Program cannot be copied.
  for (unsigned features : {+WATER, WATER | FOGGED}) variants.try_emplace(features, features);
}

void MeshPass::Begin(const rt::DrawList& list) {
  time = list.time;
  meshes.FreeUnused(time);
  // Views are told apart by address, and a new frame's view may reuse an old address with other
  // values, so the remembered ones are forgotten.
  for (auto& [features, variant] : variants) variant.view = nullptr;
  Fill(GL_ARRAY_BUFFER, instances, list.instances, GL_STREAM_DRAW);
}

void MeshPass::Draw(const rt::View& view, std::span<const rt::MeshBatch> batches) {
  for (const rt::MeshBatch& batch : batches) {
    const unsigned features = FeaturesOf(view, batch);
    const Program& program = UseProgram(view, features);
    if (features & WATER) SetWater(program, view, *batch.material);
    // Tests the mask and not batch.texture, so that a water batch with a texture keeps the wave
    // map bound.
    if (features & TEXTURED) {
      textures.Bind(*batch.texture, batch.style.tiled ? Textures::Edge::Repeat : Textures::Edge::Clamp);
    }
    SetState(view, batch);
    DrawInstances(batch);
  }
}

const Program& MeshPass::UseProgram(const rt::View& view, unsigned features) {
  Variant& variant = variants.at(features);
  variant.program.Use();
  // Uniform values stay with their program, so they are sent again only when this variant last
  // served another view.
  if (std::exchange(variant.view, &view) != &view) SetView(variant.program, view);
  return variant.program;
}

void MeshPass::SetWater(const Program& program, const rt::View& view, const rt::Material& material) const {
  const rt::WaterLook& water = material.water;
  const rt::Vec3 light = glm::min(view.atmosphere.skyAmbient + view.atmosphere.lightColor, 1.F);
  glBindTexture(GL_TEXTURE_2D, waveMap);
  program.Set("shallowColor", rt::ToVector(water.shallow));
  program.Set("foamColor", rt::Vec3(rt::ToVector(water.foam)) * water.foam.a * light);
  // A size of 4 units gives 0.25 repeats of the pattern per unit. The phase grows with the frame's
  // time.
  program.Set("waves", rt::Vec2(1 / std::max(water.size, rt::MIN_LENGTH), time * water.speed));
}

void MeshPass::Upload(const rt::Mesh& mesh, const DeviceMesh& copy) {
  std::vector<Vertex> vertices;
  vertices.reserve(mesh.positions().size());
  for (std::size_t i = 0; i < mesh.positions().size(); ++i) {
    const rt::Mesh::Surface& surface = mesh.surfaces()[i];
    vertices.push_back(
        {mesh.positions()[i], surface.normal, surface.uv, rt::ToBytes(surface.color), surface.glow});
  }
  glBindVertexArray(copy.layout);
  Fill(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.triangles(), GL_STATIC_DRAW);
  // Filled after the indices and just before the Feed calls, which read from whichever array
  // buffer is bound.
  Fill(GL_ARRAY_BUFFER, copy.vertices, vertices, GL_STATIC_DRAW);
  Feed<Vertex>(shaders::POSITION, 3, GL_FLOAT, offsetof(Vertex, position));
  Feed<Vertex>(shaders::NORMAL, 3, GL_FLOAT, offsetof(Vertex, normal));
  Feed<Vertex>(shaders::UV, 2, GL_FLOAT, offsetof(Vertex, uv));
  Feed<Vertex>(shaders::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  Feed<Vertex>(shaders::GLOW, 1, GL_FLOAT, offsetof(Vertex, glow));
  // The divisor makes these inputs advance once per instance instead of once per vertex. The
  // layout keeps it, so DrawInstances only has to move the pointers.
  for (GLuint i = 0; i < INSTANCE_VECTORS; ++i) glVertexAttribDivisor(shaders::INSTANCE + i, 1);
}

void MeshPass::DrawInstances(const rt::MeshBatch& batch) {
  const rt::Mesh& mesh = *batch.mesh;
  glBindVertexArray(meshes.Get(mesh.revision(), [&](const DeviceMesh& copy) { Upload(mesh, copy); }).layout);
  // The draw call has no parameter for a first instance, so the instance inputs are pointed at the
  // batch's own start in the shared buffer before each draw.
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  const std::size_t first = batch.firstInstance * sizeof(rt::MeshInstance);
  for (GLuint i = 0; i < INSTANCE_VECTORS; ++i) {
    Feed<rt::MeshInstance>(shaders::INSTANCE + i, 4, GL_FLOAT, first + i * sizeof(rt::Vec4));
  }
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(mesh.triangles().size()), GL_UNSIGNED_INT,
                          nullptr, static_cast<GLsizei>(batch.instanceCount));
}

}  // namespace platform::gl
