/*
 * Writes one running offset into all its materials after each frame and starts over at 0 once it
 * reaches 1.
 */
#include "stage/effects/ShaderMoveManager.h"

#include "runtime/render/Material.h"

void ShaderMoveManager::Describe(rt::Type<ShaderMoveManager>& type) { RT_FIELDS(type, mats, _offset, speed); }
RT_REGISTER(ShaderMoveManager);

void ShaderMoveManager::OnAfterFrame() {
  for (const auto& material : mats) {
    if (!material) continue;
    // Just the sign is taken: -3 at an offsetValue of 0.25 gives -0.25.
    if (_offset.x != 0) material->offset.x = std::copysign(offsetValue, _offset.x);
    if (_offset.y != 0) material->offset.y = std::copysign(offsetValue, _offset.y);
  }
  offsetValue += rt::Clamp01(rt::Time::delta() * speed);
  if (offsetValue >= 1) offsetValue = 0;
}
