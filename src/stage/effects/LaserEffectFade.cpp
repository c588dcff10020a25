/*
 * Runs a beam through fade-in, hold and fade-out by one timer that starts anew with each
 * activation. Each phase goes through Show, which sets the laser, the collider and the alpha
 * together, and at the end the object deactivates itself.
 */
#include "stage/effects/LaserEffectFade.h"

#include "runtime/physics/Collider.h"
#include "runtime/render/Material.h"
#include "runtime/render/Renderer.h"
#include "stage/shots/ObjectShot_Laser.h"

namespace {

float AlphaAt(const rt::Curve& curve, float progress) {
  return curve.empty() ? progress : curve.Evaluate(progress);
}

}  // namespace

void LaserEffectFade::Describe(rt::Type<LaserEffectFade>& type) {
  RT_FIELDS(type, curveStart, curveEnd, timeStart, timeWait, timeEnd, isEnableStart, isEnableEnd, objEffShot);
  RT_OPERATIONS(type, SetTimeWait);
}
RT_REGISTER(LaserEffectFade);

void LaserEffectFade::OnCreate() {
  laser = object().GetInChildren<ObjectShot_Laser>(rt::Search::All);
  col = object().GetInChildren<rt::Collider>(rt::Search::All);
  const auto renderers = object().GetAllInChildren<rt::Renderer>(rt::Search::All);
  if (renderers.empty() || !renderers.front()->material()) return;
  // All renderers share one copy of the first one's material, so a single colour change fades them
  // all and leaves the original as it was.
  mat = renderers.front()->material()->Copy();
  for (const rt::Ref<rt::Renderer> renderer : renderers) renderer->material(mat);
}

void LaserEffectFade::OnActivate() {
  if (objEffShot) objEffShot->active(true);
  timer = 0;
  // It may be drawn, and its rays may strike, before its first frame.
  if (timeStart > 0) Show(isEnableStart, AlphaAt(curveStart, 0));
}

void LaserEffectFade::OnPhysicsStep() {
  // The pool switches the box colliders of what it hands out on, after the activation.
  if (col && timer < timeStart) col->enabled(isEnableStart);
}

void LaserEffectFade::OnFrame() {
  timer += rt::Time::delta();
  // The limits are worked out anew each frame, so SetTimeWait also takes effect on a beam already
  // showing.
  if (timer < timeStart) {
    Show(isEnableStart, AlphaAt(curveStart, rt::Progress(0, timeStart, timer)));
  } else if (timer < timeWaitEnd()) {
    Show(true, 1);
  } else if (timer < timeFull()) {
    // The swapped ends make progress fall from 1 to 0: with the default times the fade-out runs
    // from 1.25 to 1.5, and 1.4375 gives 0.25.
    Show(isEnableEnd, AlphaAt(curveEnd, rt::Progress(timeFull(), timeWaitEnd(), timer)));
  } else {
    if (objEffShot) objEffShot->active(false);
    object().active(false);
  }
}

void LaserEffectFade::Show(bool isHurting, float alpha) const {
  if (laser) laser->enabled(isHurting);
  if (col) col->enabled(isHurting);
  if (mat) mat->color(mat->color().WithAlpha(alpha));
}
