/*
 * Runs a laser through rest, brightening and fading, and tints one material as it goes. OnFrame
 * moves the phase on by the timer; Enter restarts the timer and switches beams, sound and colour
 * for the new phase.
 */
#include "stage/craft/Comanche_Laser.h"

#include "core/sound/SoundManager.h"
#include "runtime/render/Material.h"

void Comanche_Laser::Describe(rt::Type<Comanche_Laser>& type) {
  RT_FIELDS(type, mat, laserIn, laserOut, colorFrom, colorTo, colorCurve, timeColorMove, timeNextWait);
}
RT_REGISTER(Comanche_Laser);

void Comanche_Laser::OnCreate() {
  // Read before Enter tints the material, so that OnRemove can put this colour back.
  if (Require(mat != nullptr, "mat")) colorInit = mat->color();
  Enter(Phase::Wait);
}

void Comanche_Laser::SetLaser(bool inner, bool outer) {
  isEnableIn = inner;
  isEnableOut = outer;
}

void Comanche_Laser::OnFrame() {
  timer += rt::Time::delta();
  if (phase == Phase::Wait) {
    if (timer >= timeNextWait && isInput && (isEnableIn || isEnableOut)) Enter(Phase::ColorIn);
  } else if (timer >= timeColorMove) {
    Enter(phase == Phase::ColorIn ? Phase::ColorOut : Phase::Wait);
  }
  if (phase == Phase::Wait) return;
  const float progress = rt::Progress(0, timeColorMove, timer);
  // With the default curve and times, 0.25 s into ColorIn evaluates to 0.25, and 0.25 s into
  // ColorOut to 0.75.
  Tint(rt::Lerp(colorFrom, colorTo, colorCurve.Evaluate(phase == Phase::ColorIn ? progress : 1 - progress)));
}

void Comanche_Laser::Enter(Phase next) {
  phase = next;
  timer = 0;
  if (phase == Phase::ColorIn) {
    // The beams take the flags only here, so a SetLaser during a cycle shows from the next one.
    ShowBeams(isEnableIn, isEnableOut);
    SoundManager::CallSE("COMANCHE_RESER_01");
  } else if (phase == Phase::Wait) {
    ShowBeams(false, false);
    Tint(colorFrom);
  }
}

void Comanche_Laser::ShowBeams(bool inner, bool outer) const {
  if (laserIn) laserIn->active(inner);
  if (laserOut) laserOut->active(outer);
}

void Comanche_Laser::Tint(rt::Color color) const {
  if (mat) mat->color(color);
}
