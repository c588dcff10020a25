/*
 * Runs one label through a rise and a fade from wherever it stands when activated, and deactivates
 * its object once the time is up.
 */
#include "frontend/hud/ScorePopup.h"

#include "runtime/scene/Object.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"

void ScorePopup::Describe(rt::Type<ScorePopup>& type) {
  RT_FIELDS(type, image, length, time, curvePos, curveFade);
}
RT_REGISTER(ScorePopup);

rt::RectTransform& ScorePopup::trans() {
  if (!_trans) _trans = object().Get<rt::RectTransform>();
  return *_trans;
}

void ScorePopup::OnActivate() {
  timer = 0;
  posFrom = trans().at();
  posTo = posFrom + rt::Vec2(0, length);
  // The last run left the image faded, so alpha is set afresh instead of read back.
  colorFrom = image->color.WithAlpha(1);
  colorTo = image->color.WithAlpha(0);
}

void ScorePopup::OnFrame() {
  const float age = rt::Progress(0, time, timer);
  trans().at(rt::Lerp(posFrom, posTo, curvePos.Evaluate(age)));
  image->color = rt::Lerp(colorFrom, colorTo, curveFade.Evaluate(age));
  timer += rt::Time::delta();
  if (timer >= time) object().active(false);
}
