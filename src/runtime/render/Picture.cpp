/*
 * Keeps the active cameras, lights and renderers and turns them into the frame's draw list.
 * DrawCameras takes the cameras by depth; for each, Cull gathers the renderers in view and AddView
 * submits them to the batcher, with hooks run in between. SettleVisibility then ends the frame by
 * closing the gaps in the renderer list and telling those that dropped out of sight. Since a hook
 * can switch things off midway, each step checks again that a component is live.
 */
#include "runtime/render/Picture.h"

#include "runtime/host/DisplayPort.h"
#include "runtime/host/Ports.h"
#include "runtime/render/Batcher.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Environment.h"
#include "runtime/render/Light.h"
#include "runtime/render/Renderer.h"
#include "runtime/scene/Object.h"
#include "runtime/scene/Prefetch.h"

namespace rt {
namespace {

constexpr Vec3 DEFAULT_LIGHT_DIRECTION{0.48F, -0.8F, 0.36F};

/// The active components, each kind in the order of activation.
auto& cameras = Static<std::vector<Camera*>>();
auto& lights = Static<std::vector<Light*>>();
auto& renderers = Static<std::vector<Renderer*>>();  ///< One that leaves is null until the frame's end.

auto& drawList = Static<DrawList>();
auto& batcher = Static<Batcher>();

// Hooks may switch cameras and renderers on and off, so they are called from lists of their own.
auto& camerasByDepth = Static<std::vector<Camera*>>();
auto& inView = Static<std::vector<Renderer*>>();
auto& toTell = Static<std::vector<Renderer*>>();  ///< Those in view that may have a hook to run.

void Tell(const Component& component, Hook hook) {
  if (component.object().Has(hook)) component.object().Notify(hook);
}

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

Atmosphere CurrentAtmosphere() {
  const EnvironmentSettings& environment = Environment::current();
  // The light activated last wins, and when it goes the one before it takes over again. With no
  // light, the default direction and daylight stand in and the ambient colours keep their full
  // strength.
  const Light* light = lights.empty() ? nullptr : lights.back();
  const float bounce = light ? light->bounceIntensity : 1;
  return {.lightDirection = light ? light->transform().forward() : DEFAULT_LIGHT_DIRECTION,
          .lightColor = Rgb(light ? light->color * light->intensity : Light::DAYLIGHT),
          .skyAmbient = Rgb(environment.skyAmbient * bounce),
          .groundAmbient = Rgb(environment.groundAmbient * bounce),
          .fog = environment.fog,
          .fogColor = Rgb(environment.fogColor),
          .fogStart = environment.fogStart,
          .fogEnd = environment.fogEnd};
}

}  // namespace

Vec2 Picture::size() { return ports().display->size(); }

DrawList& Picture::list() { return drawList; }

void Picture::DrawCameras() {
  drawList.Clear();
  drawList.screenSize = size();
  drawList.time = static_cast<float>(Time::now());

  camerasByDepth.clear();
  for (Camera* camera : cameras) {
    // Inserting at the upper bound puts a camera behind those of equal depth, so ties keep the
    // order of activation: A, B, C with depths 1, 0, 1 are drawn as B, A, C.
    camerasByDepth.insert(std::ranges::upper_bound(camerasByDepth, camera->depth, {}, &Camera::depth),
                          camera);
  }
  for (Camera* camera : camerasByDepth) {
    if (camera->isLive()) DrawCamera(*camera);
  }
  SettleVisibility();
}

void Picture::Show() { ports().display->Show(drawList); }

void Picture::DrawCamera(Camera& camera) {
  Tell(camera, Hook::BeforeCull);
  Cull(camera);
  Tell(camera, Hook::BeforeRender);
  AddView(camera);
  Tell(camera, Hook::AfterRender);
  // Taken only after the last hook, so any of the three hooks can still set the effect. The
  // exchange clears it, so it holds for one view and has to be set again for the next.
  drawList.views.back().effect = std::exchange(camera.effect, nullptr);
}

void Picture::Cull(const Camera& camera) {
  const Frustum frustum(camera.projection() * camera.worldToCamera());
  inView.clear();
  toTell.clear();
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    PrefetchAhead(renderers, i);
    Renderer* renderer = renderers[i];
    // An empty slot is a renderer that left during this frame. The bounds come last because they
    // are computed on demand, after the cheaper tests have passed.
    if (renderer && renderer->isLive() && camera.layers.Has(renderer->object().layer()) &&
        frustum.Touches(renderer->WorldBounds())) {
      inView.push_back(renderer);
      renderer->seenThisFrame = true;
      if (!renderer->_visible || renderer->object().Has(Hook::AboutToDraw)) toTell.push_back(renderer);
    }
  }
  // Hooks wait until the scan is over. A renderer that one of them switches on is therefore
  // missing from this view, but the next camera's scan finds it.
  for (Renderer* renderer : toTell) {
    if (!renderer->isLive()) continue;
    // The flag is set before the hook runs, so a renderer seen by several cameras hears of
    // becoming visible once, yet of being drawn once for each camera.
    if (!std::exchange(renderer->_visible, true)) Tell(*renderer, Hook::Visible);
    Tell(*renderer, Hook::AboutToDraw);
  }
}

void Picture::AddView(const Camera& camera) {
  View& view = drawList.views.emplace_back(View{
      .viewport = camera.pixelRect(),
      .worldToCamera = camera.worldToCamera(),
      .projection = camera.projection(),
      .clearsColor = camera.backdrop != Camera::Backdrop::None,
      .background = camera.background,
      .invertCulling = camera.invertCulling,
      .atmosphere = CurrentAtmosphere(),
      .sky = camera.backdrop == Camera::Backdrop::Sky ? Environment::current().sky : nullptr,
      .firstBatch = static_cast<std::uint32_t>(drawList.batches.size()),
  });
  batcher.Begin(view.worldToCamera, drawList.time);
  for (std::size_t i = 0; i < inView.size(); ++i) {
    PrefetchAhead(inView, i);
    if (inView[i]->isLive()) inView[i]->Submit(batcher);
  }
  batcher.Finish(drawList);
  // Counted after Finish has been handed the list: with 5 batches before this view and 8 now, the
  // view owns 3, starting at index 5.
  view.batchCount = static_cast<std::uint32_t>(drawList.batches.size()) - view.firstBatch;
}

void Picture::SettleVisibility() {
  // By index, since a hook may add renderers. Closing the gaps keeps the order, and so what covers what.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < renderers.size(); ++i) {
    Renderer* renderer = std::exchange(renderers[i], nullptr);
    if (!renderer) continue;
    // The new place is stored before the hook below runs, so that a renderer removed by that hook
    // empties the right slot. In [A, null, C], C moves to slot 1 and its place becomes 1.
    renderer->listPlace = kept;
    renderers[kept++] = renderer;
    const bool isSeen = std::exchange(renderer->seenThisFrame, false);
    // The visible flag is cleared only for an unseen renderer, because the exchange is skipped
    // when the first test fails.
    if (!isSeen && std::exchange(renderer->_visible, false)) Tell(*renderer, Hook::Invisible);
  }
  renderers.resize(kept);
}

void Picture::Add(Camera& camera) { cameras.push_back(&camera); }
void Picture::Add(Light& light) { lights.push_back(&light); }

void Picture::Add(Renderer& renderer) {
  renderer.listPlace = renderers.size();
  renderers.push_back(&renderer);
}

void Picture::Remove(Camera& camera) { std::erase(cameras, &camera); }
void Picture::Remove(Light& light) { std::erase(lights, &light); }

void Picture::Remove(Renderer& renderer) {
  // Emptied rather than erased, so the stored places of the others stay right and a loop over the
  // list skips nobody.
  renderers[renderer.listPlace] = nullptr;
  renderer.seenThisFrame = false;
}

}  // namespace rt
