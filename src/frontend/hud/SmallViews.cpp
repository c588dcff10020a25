/*
 * Small display parts that ask the game for its state and keep none of their own. All but the
 * score do so each frame.
 */
#include "frontend/hud/SmallViews.h"

#include "core/screens/Overlays.h"
#include "runtime/input/Input.h"
#include "runtime/ui/Image.h"
#include "stage/craft/Player1.h"
#include "stage/gamestate/PlayerInfo.h"

void HighSpeedView::Describe(rt::Type<HighSpeedView>& type) { RT_FIELDS(type, obj); }
RT_REGISTER(HighSpeedView);

void HighSpeedView::OnFrame() {
  // A scale of exactly 1, or a stopped clock at 0, hides the object.
  if (obj) obj->active(rt::Time::scale() > 1);
}

void PadPromptView::Describe(rt::Type<PadPromptView>& type) { RT_FIELDS(type, obj, pad); }
RT_REGISTER(PadPromptView);

void PadPromptView::OnFrame() {
  if (obj) obj->active(rt::Input::IsPadConnected(pad) && !Overlays::isAnyOpen());
}

void SimpleScoreView::Describe(rt::Type<SimpleScoreView>& type) {
  RT_FIELDS(type, scoreSprite, numberSprites, isZeroPadding);
}
RT_REGISTER(SimpleScoreView);

void SimpleScoreView::OnFirstFrame() {
  // Points won after the first frame do not appear here.
  Digits::ShowUnitsFirst(PlayerInfo::p1_score(), scoreSprite, numberSprites, isZeroPadding);
}

RT_REGISTER(PlayerRotView);

void PlayerRotView::OnFrame() {
  // Without a player the indicator keeps its last angle.
  if (Player1::instance) transform().localAngles({0, 0, Player1::instance->angle().z});
}
