/*
 * Builds a fresh ray from the object's current position and direction for each query, so the
 * object may move freely between calls.
 */
#include "core/framework/Raycaster.h"

#include "runtime/physics/Physics.h"
#include "runtime/scene/Transform.h"

void Raycaster::Describe(rt::Type<Raycaster>& type) { RT_FIELDS(type, length); }
RT_REGISTER(Raycaster);

void Raycaster::Init() {
  trans = transform();
  ray = {};
  isInit = false;
}

bool Raycaster::Raycast(rt::RayHit& hit) {
  Aim();
  const std::optional<rt::RayHit> first = rt::Physics::CastRay(ray, length);
  // A miss resets `hit`, so no earlier result lingers in it.
  hit = first.value_or(rt::RayHit{});
  return first.has_value();
}

std::span<const rt::RayHit> Raycaster::RaycastAll() {
  Aim();
  rt::Physics::CastRayAll(ray, length, hits);
  return hits;
}

void Raycaster::Aim() {
  // Fetches the transform on first use, so callers need not call Init.
  if (isInit) Init();
  ray = {trans->position(), rt::Normalized(trans->forward())};
}
