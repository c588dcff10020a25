/*
 * Passes the figures of an ending slide to SceneEndingManager::SetNumberSprite, together with the
 * row of images and the digit sprites to use. The components keep no value, so a new figure needs
 * another call of its setter.
 */
#include "frontend/results/EndingNumbers.h"

#include "frontend/results/SceneEndingManager.h"
#include "runtime/ui/Image.h"

void EndingPlayerScoreUI::Describe(rt::Type<EndingPlayerScoreUI>& type) {
  RT_FIELDS(type, numberShotDonw, numberScore);
}
RT_REGISTER(EndingPlayerScoreUI);

void EndingPlayerScoreUI::SetValueShotDown(int value, const Digits::Sprites& sprites) const {
  SceneEndingManager::SetNumberSprite(value, numberShotDonw, sprites, false, false);
}

void EndingPlayerScoreUI::SetValueScore(int value, const Digits::Sprites& sprites) const {
  SceneEndingManager::SetNumberSprite(value, numberScore, sprites, false, false);
}

void EndingStageNumberUI::Describe(rt::Type<EndingStageNumberUI>& type) { RT_FIELDS(type, numbers); }
RT_REGISTER(EndingStageNumberUI);

void EndingStageNumberUI::SetNumber(int value, const Digits::Sprites& sprites) const {
  SceneEndingManager::SetNumberSprite(value, numbers, sprites, false, false);
}

void EndingTimeNumberUI::Describe(rt::Type<EndingTimeNumberUI>& type) {
  RT_FIELDS(type, numberMin, numberSec);
}
RT_REGISTER(EndingTimeNumberUI);

void EndingTimeNumberUI::SetTime(float time, const Digits::Sprites& sprites) const {
  const int seconds = rt::ToInt(time);
  // A time of 125 seconds gives 2 in the minutes and 5 in the seconds. If the call for the minutes
  // answers true, the seconds show 59 in place of the remainder.
  const bool isTooLong = SceneEndingManager::SetNumberSprite(seconds / 60, numberMin, sprites, true, false);
  SceneEndingManager::SetNumberSprite(isTooLong ? 59 : seconds % 60, numberSec, sprites, true, true);
}
