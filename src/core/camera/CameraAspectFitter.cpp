/*
 * Works out the centred picture of the wanted shape once, on creation, and applies it to each
 * camera and canvas scaler below. The result stays in the shared `rect` after the component has
 * gone.
 */
#include "core/camera/CameraAspectFitter.h"

#include "core/framework/Common.h"
#include "runtime/render/Camera.h"
#include "runtime/render/Picture.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/Canvas.h"

RT_REGISTER(CameraAspectFitter);

float CameraAspectFitter::asp() {
  // At least 1 each way, so a screen without height cannot cause a division by zero.
  const rt::Vec2 screen = glm::max(rt::Picture::size(), 1.0F);
  return screen.x / screen.y;
}

void CameraAspectFitter::OnCreate() {
  if (object().GetInChildren<rt::Camera>(rt::Search::All)) Fit();
  RemoveComponent();
}

void CameraAspectFitter::Fit() const {
  // A 4:3 screen gives 0.75 against 16:9, so the picture keeps the full width and 0.75 of the
  // height, starting at 0.125.
  const float stretch = asp() / Common::ASPECT::asp;
  const rt::Vec2 size = stretch < 1 ? rt::Vec2(1, stretch) : rt::Vec2(1 / stretch, 1);
  rect = {(1 - size.x) / 2, (1 - size.y) / 2, size.x, size.y};

  object().ForEachInChildren<rt::Camera>([](rt::Camera& camera) { camera.viewport = rect; }, rt::Search::All);
  // Enlarges the reference, 1080 to 1440 at 0.75, so that a second run would enlarge it again.
  object().ForEachInChildren<rt::CanvasScaler>(
      [&](rt::CanvasScaler& scaler) { scaler.referenceResolution /= size; }, rt::Search::All);
}
