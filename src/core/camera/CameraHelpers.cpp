/*
 * Small camera components that act at fixed points of the frame: one aims a camera after each
 * frame, two change its projection just before culling, and one starts an animation on request.
 * The two that change the projection share `ScaleProjection`.
 */
#include "core/camera/CameraHelpers.h"

#include "runtime/animation/Animator.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Object.h"

namespace {

void ScaleProjection(rt::Camera& camera, rt::Vec3 scale) {
  // Starts afresh each time, for the scale would otherwise pile up: -1 applied twice is 1, and the
  // picture would flip back on every second frame.
  camera.ResetProjection();
  camera.projection(camera.projection() * rt::Compose(rt::ZERO, rt::Quat(), scale));
}

}  // namespace

void CameraLockAt::Describe(rt::Type<CameraLockAt>& type) { RT_FIELDS(type, target, thisCamera); }
RT_REGISTER(CameraLockAt);

void CameraLockAt::OnCreate() {
  if (!thisCamera) thisCamera = object();
  // Aims now as well, since the next aiming comes only after a frame.
  Aim();
}

void CameraLockAt::Aim() const {
  if (thisCamera && target) thisCamera->transform().LookAt(target->transform().position());
}

RT_REGISTER(CameraPortrait);

void CameraPortrait::OnBeforeCull() {
  if (!c) c = object().Get<rt::Camera>();
  // Upside down, both x and y are negated. That is a half turn, not a mirror image, so the culling
  // can stay as it is.
  ScaleProjection(*c, isUpsideDown ? prtraitUpsideDown : prtrait);
}

void ReverseRightAndLeft::Describe(rt::Type<ReverseRightAndLeft>& type) {
  RT_FIELDS(type, camera, roatation);
}
RT_REGISTER(ReverseRightAndLeft);

void ReverseRightAndLeft::OnBeforeCull() {
  if (!camera) camera = object().Get<rt::Camera>();
  ScaleProjection(*camera, roatation);
}

// Mirroring a single axis reverses the winding of triangles, so their front sides would be culled
// without this. `camera` has been filled in by `OnBeforeCull`, which must come first.
void ReverseRightAndLeft::OnBeforeRender() { camera->invertCulling = true; }

// Undone at once, so the setting lasts only for this camera's rendering.
void ReverseRightAndLeft::OnAfterRender() { camera->invertCulling = false; }

void CameraSt4ZoomOut::Describe(rt::Type<CameraSt4ZoomOut>& type) {
  RT_FIELDS(type, mainCamera, cameraObject);
  RT_OPERATIONS(type, StartZoomOut);
}
RT_REGISTER(CameraSt4ZoomOut);

void CameraSt4ZoomOut::StartZoomOut() const {
  rt::Animator* animator = cameraObject ? cameraObject->As<rt::Animator>() : nullptr;
  // One check covers both cases, as a missing object also leaves `animator` null.
  if (!Require(animator != nullptr, "cameraObject", "not set, or without an animator")) return;
  animator->enabled(true);
  animator->Play("st4_CameraZoomOut");
}
