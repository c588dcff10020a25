/*
 * Draws into an off-screen window and writes the result as a PNG file. The renderer is built on
 * the window, so the window must stay declared first.
 */
#include "playtest/Photographer.h"

#include <filesystem>

#include <SDL2/SDL_hints.h>

#include "playtest/Failure.h"

namespace playtest {
namespace {

platform::WindowOptions Offscreen(int width, int height) {
  // Set ahead of the window, since SDL reads this hint when it starts up.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nothing here would notice the quit event of a signal.
  return {.title = "playtest", .width = width, .height = height, .offscreen = true, .vsync = false};
}

}  // namespace

Photographer::Photographer(int width, int height)
    : window(Offscreen(width, height)), renderer(window, platform::GlRenderer::AntiAliasing::Always) {}

void Photographer::Save(const rt::DrawList& list, const std::string& file) {
  // Made absolute first, because a bare file name has an empty parent path, which cannot be
  // created.
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  renderer.Draw(list);
  if (!renderer.SavePng(file)) throw Failure("cannot write {}", file);
}

}  // namespace playtest
