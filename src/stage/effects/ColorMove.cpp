/*
 * Runs a timer between 0 and time, forwards or backwards, and shows the colour that the curve
 * gives for it. At either end the play type decides whether it turns round, starts over or stops.
 */
#include "stage/effects/ColorMove.h"

#include "runtime/ui/Image.h"
#include "stage/effects/MeshColor.h"

void ColorMove::Describe(rt::Type<ColorMove>& type) {
  RT_FIELDS(type, sprite, mesh, fromColor, toColor, playType, curve, time, playOnEnable);
  RT_OPERATIONS(type, Play, PlayReverse);
}
RT_REGISTER(ColorMove);

void ColorMove::OnActivate() {
  if (playOnEnable) {
    Play();
  } else {
    Show(fromColor);
  }
}

void ColorMove::Play() {
  isPlay = true;
  timer = 0;
  axis = 1;
  Show(fromColor);
}

void ColorMove::PlayReverse() {
  isPlay = true;
  timer = time;
  axis = -1;
  Show(toColor);
}

void ColorMove::OnFrame() {
  if (!isPlay) return;
  Show(rt::Lerp(fromColor, toColor, curve.Evaluate(rt::Progress(0, time, timer))));
  timer += rt::Time::delta() * axis;
  if (axis > 0 ? timer >= time : timer <= 0) ReachEnd(axis > 0);
}

void ColorMove::ReachEnd(bool isFar) {
  switch (playType) {
    case PlayType::PingPong:
      // Setting the timer to the end itself discards the overshoot before the way back.
      timer = isFar ? time : 0;
      axis = -axis;
      break;
    case PlayType::Loop: timer = isFar ? 0 : time; break;
    case PlayType::Liner:
      // OnFrame shows the colour before it moves the timer, so without this the fade would stop a
      // step short.
      Show(isFar ? toColor : fromColor);
      isPlay = false;
      break;
  }
}

void ColorMove::Show(rt::Color color) const {
  if (sprite) sprite->color = color;
  if (mesh) mesh->color = color;
}
