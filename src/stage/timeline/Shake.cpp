/*
 * Makes a random offset and applies it to an object or to cameras for a limited time. `Advance`
 * keeps the clock and picks the offset; the component types decide where it is added, and each
 * switches itself off when the time is up. A camera leads the ones below it by handing them its
 * offset, so the whole picture shakes as one.
 */
#include "stage/timeline/Shake.h"

#include "runtime/math/Generator.h"
#include "runtime/render/Camera.h"

namespace {

/// Apart from the game's numbers, so that a shake cannot change how a game goes.
rt::Generator& jitter = rt::Static<rt::Generator>();

}  // namespace

void Shake::Describe(rt::Type<Shake>& type) { RT_FIELDS(type, axis, length, time, timeAxisCycle); }

bool Shake::Advance() {
  timer += rt::Time::delta();
  limitCycleTimer -= rt::Time::delta();
  if (limitCycleTimer <= 0) {
    // A cycle of 0 gives a new offset every frame; one of 0.1 holds each offset for about six
    // frames at 60 a second.
    limitCycleTimer = timeAxisCycle;
    dist = rt::Vec3{jitter.Float(-1, 1), jitter.Float(-1, 1), jitter.Float(-1, 1)} * axis * length;
  }
  return timer < time;
}

void ObjectShake::Describe(rt::Type<ObjectShake>& type) {
  type.Extends<Shake>();
  RT_OPERATIONS(type, PlayShake);
}
RT_REGISTER(ObjectShake);

void ObjectShake::OnActivate() {
  pos = transform().localPosition();
  timer = 0;
  limitCycleTimer = 0;
}

void ObjectShake::OnFrame() {
  const bool isShaking = Advance();
  // The last frame writes the rest position back before the component goes off.
  transform().localPosition(isShaking ? pos + dist : pos);
  enabled(isShaking);
}

RT_REGISTER(CameraShake);
RT_REGISTER(CameraShakeChildlen);

void CameraShake::OnCreate() {
  for (const rt::Ref<rt::Camera> camera : object().GetAllInChildren<rt::Camera>(rt::Search::All)) {
    rt::Object& below = camera->object();
    // The search can also return this object's own camera, which needs no follower.
    if (&below == &object()) continue;
    auto* child = below.As<CameraShakeChildlen>();
    csChild.emplace_back(child ? child : &below.Add<CameraShakeChildlen>());
  }
  Shake::OnCreate();
}

void CameraShake::PlayShake(rt::Vec3 shakeAxis, float shakeLength, float seconds, float cycle) {
  axis = shakeAxis;
  length = shakeLength;
  time = seconds;
  timeAxisCycle = cycle;
  Enable(true);
}

void CameraShake::Enable(bool isOn) {
  enabled(isOn);
  for (const rt::Ref<CameraShakeChildlen> child : csChild) {
    if (child) child->enabled(isOn);
  }
}

void CameraShake::OnFrame() {
  const bool isShaking = Advance();
  for (const rt::Ref<CameraShakeChildlen> child : csChild) {
    if (child) child->SetDist(dist);
  }
  if (!isShaking) Enable(false);
}

void CameraShake::OnBeforeCull() {
  // The place is taken anew for each drawing, so movement of the camera between frames is kept
  // when `OnAfterRender` puts it back.
  pos = transform().localPosition();
  transform().Move(dist, rt::Space::World);
}

void CameraShake::OnAfterRender() { transform().localPosition(pos); }
