/*
 * Recomputes the camera's angle after the frame from its present aspect.
 */
#include "frontend/menus/MenuCamera.h"

#include "core/framework/Common.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Object.h"

void MenuCamera::Describe(rt::Type<MenuCamera>& type) { RT_FIELDS(type, fieldOfView); }
RT_REGISTER(MenuCamera);

void MenuCamera::OnAfterFrame() {
  rt::Camera* camera = object().As<rt::Camera>();
  if (!Require(camera, "the camera", "missing")) return enabled(false);
  const float growth = std::max(1.0F, Common::ASPECT::asp / camera->aspect());
  // Visible height follows the half-angle's tangent, so that is scaled: at 4:3, growth 1.33 turns
  // 60 degrees into about 75.
  camera->fieldOfView = 2 * std::atan(growth * std::tan(fieldOfView / 2 * rt::TO_RADIANS)) * rt::TO_DEGREES;
}
