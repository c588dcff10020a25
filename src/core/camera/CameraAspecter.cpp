/*
 * Sizes the letter-box bars once, on the first frame, from the margin that `CameraAspecter::rect`
 * leaves, and registers the components that go with it.
 */
#include "core/camera/CameraAspecter.h"

#include "runtime/scene/Object.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/RectTransform.h"

RT_REGISTER(CameraAspecter);

void CameraAspecter_LetterBox::Describe(rt::Type<CameraAspecter_LetterBox>& type) {
  RT_FIELDS(type, rtTop, rtBottom, rtLeft, rtRight, scaler);
}
RT_REGISTER(CameraAspecter_LetterBox);

void CameraAspecter_LetterBox::OnFirstFrame() {
  // Comes before the check, so the component goes even when a bar is missing.
  RemoveComponent();
  if (!Require(scaler && rtTop && rtBottom && rtLeft && rtRight, "scaler or a bar")) return;

  // The lower margin serves both sides, which takes the picture to be centred.
  const rt::Vec2 margin = CameraAspecter::rect.min();
  const auto fit = [&](rt::RectTransform& bar, int axis) {
    // A margin of 0.1 on a reference width of 1920 gives a bar of 192. At 0 the bar is switched
    // off.
    bar.size[axis] = scaler->referenceResolution[axis] * margin[axis];
    bar.object().active(margin[axis] > 0);
  };
  fit(*rtLeft, 0);
  fit(*rtRight, 0);
  fit(*rtTop, 1);
  fit(*rtBottom, 1);
}

void CameraAspecter_CanvasScaleShelter::Describe(rt::Type<CameraAspecter_CanvasScaleShelter>& type) {
  RT_FIELDS(type, referenceResolution);
}
RT_REGISTER(CameraAspecter_CanvasScaleShelter);
