/*
 * Streams the draw list's 2D triangles to the device and draws them batch by batch in list order,
 * with depth testing off so that later batches cover earlier ones. The constructor records the
 * vertex layout once, and each Draw only refills the buffers and picks the plain or the textured
 * program for a batch.
 */
#include "platform/desktop/gl/FlatPass.h"

#include "platform/desktop/gl/Buffers.h"
#include "platform/desktop/gl/ShaderSources.h"
#include "platform/desktop/gl/Textures.h"

namespace platform::gl {

FlatPass::FlatPass(Textures& textures)
    : textures(textures),
      plain(shaders::FLAT_VERTEX, shaders::FLAT_FRAGMENT),
      textured(shaders::FLAT_VERTEX, shaders::FLAT_FRAGMENT, "#define TEXTURED\n") {
  // The vertex array remembers which buffer was bound at each Feed, so Draw can refill that buffer
  // without describing it again.
  glBindVertexArray(layout);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  Feed<rt::FlatVertex>(shaders::POSITION, 2, GL_FLOAT, offsetof(rt::FlatVertex, position));
  Feed<rt::FlatVertex>(shaders::UV, 2, GL_FLOAT, offsetof(rt::FlatVertex, uv));
  Feed<rt::FlatVertex>(shaders::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(rt::FlatVertex, color));
}

void FlatPass::Draw(const rt::DrawList& list, const ScreenArea& area) {
  if (list.flatBatches.empty()) return;
  // The index buffer binding belongs to the bound vertex array, so the layout must come before the
  // fills.
  glBindVertexArray(layout);
  Fill(GL_ARRAY_BUFFER, vertices, list.flatVertices, GL_STREAM_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, list.flatIndices, GL_STREAM_DRAW);
  area.whole().UseAsViewport();
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);

  for (const rt::FlatBatch& batch : list.flatBatches) {
    const Program& program = batch.texture ? textured : plain;
    program.Use();
    program.Set("screenSize", list.screenSize);
    if (batch.texture) textures.Bind(*batch.texture, Textures::Edge::Clamp);
    area.Locate(batch.clip).UseAsScissor();
    // The offset is in bytes: a batch that starts at index 6 begins at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
  }
}

}  // namespace platform::gl
