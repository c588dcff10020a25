/*
 * Draws one draw list per call, view by view, and can read the result back as pixels or a PNG. The
 * passes share one texture store and rely on GL state set once in the constructor, so the window's
 * context must be current throughout. Views are drawn between the multisampler's Begin and End
 * when there is one, and the flat pass follows on top.
 */
#include "platform/desktop/GlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <optional>

#include "platform/desktop/Window.h"
#include "platform/desktop/gl/FlatPass.h"
#include "platform/desktop/gl/MeshPass.h"
#include "platform/desktop/gl/Multisampler.h"
#include "platform/desktop/gl/ScreenPass.h"
#include "platform/desktop/gl/Textures.h"
#include "runtime/host/Log.h"

namespace platform {
namespace {

constexpr std::array<std::string_view, 4> SOFTWARE_DRIVERS{"llvmpipe", "softpipe", "SwiftShader", "Software"};

bool DrawsInSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // A string_view cannot be built from null, which glGetString answers on an error.
  const std::string_view driver = name ? name : "";
  return std::ranges::any_of(SOFTWARE_DRIVERS, [&](auto word) { return driver.find(word) != driver.npos; });
}

// A clear obeys the scissor, so it is lifted to reach the black bars too. It is left enabled
// afterwards because each view confines its drawing with it.
void ClearToBlack() {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
}

void ClearView(const rt::View& view) {
  // With depth writes off, the depth clear below would have no effect. The scissor set by the
  // caller limits both clears to this view.
  glDepthMask(GL_TRUE);
  glClearColor(view.background.r, view.background.g, view.background.b, 1);
  glClear(GL_DEPTH_BUFFER_BIT | (view.clearsColor && !view.sky ? GL_COLOR_BUFFER_BIT : 0));
}

}  // namespace

struct GlRenderer::Passes {
  // Must stay the first member: the passes below hold on to it, and members are destroyed in
  // reverse order.
  gl::Textures textures;
  gl::MeshPass meshes{textures};
  gl::ScreenPass screen{textures};
  gl::FlatPass flat{textures};
  std::optional<gl::Multisampler> multisampler;

  void DrawView(const rt::DrawList& list, const rt::View& view, const gl::Pixels& pixels);
};

void GlRenderer::Passes::DrawView(const rt::DrawList& list, const rt::View& view, const gl::Pixels& pixels) {
  pixels.UseAsViewport();
  pixels.UseAsScissor();
  ClearView(view);

  // The sky follows the solid things, so that it costs nothing where they hide it.
  const auto batches = std::span(list.batches).subspan(view.firstBatch, view.batchCount);
  // Splits at the first see-through batch, so the list has to arrive with its solid batches in
  // front. If the fourth of six is blended, three are drawn before the sky and three after,
  // whatever the last two are.
  const auto firstSeeThrough = std::ranges::find_if(batches, [](const rt::MeshBatch& batch) {
    return batch.style.blended || batch.style.queue != rt::Queue::Opaque;
  });
  meshes.Draw(view, {batches.begin(), firstSeeThrough});
  if (view.sky) screen.DrawSky(view, list.time);
  meshes.Draw(view, {firstSeeThrough, batches.end()});

  if (!view.effect) return;
  if (multisampler) multisampler->Resolve();
  screen.DrawEffect(*view.effect, pixels, list.time);
}

GlRenderer::GlRenderer(Window& window, AntiAliasing antiAliasing)
    : window(window), passes(std::make_unique<Passes>()) {
  if (antiAliasing == AntiAliasing::Always || !DrawsInSoftware()) passes->multisampler.emplace();
  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  // Expects colours already multiplied by their alpha: half-transparent white arrives as 0.5 and
  // over a 0.2 background gives 0.5 + 0.2 * 0.5 = 0.6.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Defined here because the unique_ptr can only delete `Passes` where that type is complete.
GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(const rt::DrawList& list) {
  const gl::ScreenArea area{window.picture(), glm::max(list.screenSize, 1.F)};
  passes->textures.FreeUnused(list.time);
  passes->meshes.Begin(list);
  ClearToBlack();
  if (passes->multisampler) {
    passes->multisampler->Begin(area.whole());
    ClearToBlack();
  }
  for (const rt::View& view : list.views) passes->DrawView(list, view, area.Locate(view.viewport));
  if (passes->multisampler) {
    // The last view left the scissor on its own rectangle, which would confine what End does to
    // that part.
    area.whole().UseAsScissor();
    passes->multisampler->End();
  }
  passes->flat.Draw(list, area);
}

Snapshot GlRenderer::Capture() const {
  const gl::Pixels area = gl::ScreenArea{window.picture(), window.size()}.whole();
  std::vector<rt::ColorBytes> bottomUp(static_cast<std::size_t>(area.width * area.height));
  glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

  Snapshot snapshot{area.width, area.height, {}};
  snapshot.pixels.reserve(bottomUp.size());
  // OpenGL delivers the bottom row first, so rows are copied from the end. For three rows of two
  // pixels, the order is 4-5, 2-3, 0-1.
  for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= area.width) {
    snapshot.pixels.insert(snapshot.pixels.end(), rowEnd - area.width, rowEnd);
  }
  // Blending leaves arbitrary alpha behind, which would make the saved picture partly transparent.
  for (rt::ColorBytes& pixel : snapshot.pixels) pixel[3] = UINT8_MAX;
  return snapshot;
}

bool GlRenderer::SavePng(const std::string& path) const {
  Snapshot snapshot = Capture();
  constexpr int PIXEL_BYTES = sizeof(rt::ColorBytes);
  // The surface borrows the snapshot's pixels without copying, so the snapshot must outlive it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(snapshot.pixels.data(), snapshot.width, snapshot.height,
                                         PIXEL_BYTES * 8, snapshot.width * PIXEL_BYTES,
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (surface && IMG_SavePNG(surface.get(), path.c_str()) == 0) return true;
  rt::LogError("The picture cannot be saved as {}: {}", path, IMG_GetError());
  return false;
}

}  // namespace platform
