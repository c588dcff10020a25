/*
 * Turns a camera's settings and its object's pose into matrices, and converts points between
 * world, viewport and screen. Screen conversions go through the viewport ones, and those rest on
 * projection(), so a custom projection changes their results too. Out-of-range settings are
 * clamped as they are read, and the fields keep what was set. Picture holds the camera from
 * activation to deactivation.
 */
#include "runtime/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "runtime/render/Picture.h"
#include "runtime/scene/Object.h"

namespace rt {
namespace {

// Whatever content or a clip sets, the projection stays one that can be inverted.
constexpr float MIN_FIELD_OF_VIEW = 0.1F;
constexpr float MAX_FIELD_OF_VIEW = 179;
constexpr float MIN_DISTANCE = 0.01F;
constexpr float MAX_DISTANCE = 1e5F;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  RT_FIELDS(type, fieldOfView, orthographic, halfHeight, nearClip, farClip, depth, viewport, layers, backdrop,
            background);
}
RT_REGISTER(Camera);

Rect Camera::pixelRect() const {
  const Vec2 screen = Picture::size();
  return {viewport.x * screen.x, viewport.y * screen.y, viewport.width * screen.x,
          viewport.height * screen.y};
}

// Each side counts as at least one pixel, so an empty viewport gives 1 and not 0 / 0.
float Camera::aspect() const {
  const Vec2 size = glm::max(pixelRect().size(), 1.F);
  return size.x / size.y;
}

Mat4 Camera::worldToCamera() const {
  const Quat back = glm::conjugate(transform().rotation());
  return Compose(back * -transform().position(), back, ONE);
}

Mat4 Camera::projection() const {
  if (customProjection) return *customProjection;
  // A perspective picture must start in front of the eye; an orthographic one may start behind it.
  // The far plane stays beyond the near one: near 5 and far 2 give a far plane at 5.01.
  const float nearest = Clamp(nearClip, orthographic ? -MAX_DISTANCE : MIN_DISTANCE, MAX_DISTANCE);
  const float farthest = Clamp(farClip, nearest + MIN_DISTANCE, 2 * MAX_DISTANCE);
  if (orthographic) {
    const Vec2 half = Vec2(aspect(), 1) * Clamp(halfHeight, MIN_DISTANCE, MAX_DISTANCE);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearest, farthest);
  }
  const float angle = Clamp(fieldOfView, MIN_FIELD_OF_VIEW, MAX_FIELD_OF_VIEW) * TO_RADIANS;
  return glm::perspectiveLH_NO(angle, aspect(), nearest, farthest);
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  // At a known distance the projection is linear in x and y, so those can be solved for.
  const Mat4 matrix = projection();
  const Vec4 onAxis = matrix * Vec4(0, 0, point.z, 1);
  // Undoes the division by w and the shift of an off-centre projection. With 60 degrees, a square
  // picture and z = 10, the viewport point (1, 0.5) gives clip (10, 0) and a local x of about
  // 5.77.
  const Vec2 clip = (Vec2(point) * 2.F - 1.F) * onAxis.w - Vec2(onAxis);
  const Vec3 local(glm::inverse(glm::mat2(matrix)) * clip, point.z);
  // If the projection cannot be solved, the answer is the camera's own position.
  return transform().position() + transform().rotation() * (IsFinite(local) ? local : ZERO);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Rect pixels = pixelRect();
  return ViewportToWorld({(Vec2(point) - pixels.min()) / glm::max(pixels.size(), 1.F), point.z});
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec4 local = worldToCamera() * Vec4(point, 1);
  const Vec4 clip = projection() * local;
  // In the plane of a perspective camera w is 0 and the point has no place in the picture, so only
  // its distance is meaningful.
  if (std::abs(clip.w) < MIN_LENGTH) return {0, 0, local.z};
  return {Vec2(clip) / clip.w * 0.5F + 0.5F, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Rect pixels = pixelRect();
  const Vec3 inViewport = WorldToViewport(point);
  return {pixels.min() + Vec2(inViewport) * pixels.size(), inViewport.z};
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  const Vec3 origin = ScreenToWorld({screenPoint, nearClip});
  return {origin, Normalized(ScreenToWorld({screenPoint, farClip}) - origin)};
}

void Camera::OnActivate() { Picture::Add(*this); }

void Camera::OnDeactivate() { Picture::Remove(*this); }

}  // namespace rt
