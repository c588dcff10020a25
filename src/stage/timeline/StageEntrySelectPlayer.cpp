/*
 * Switches on the model that matches the player's choice and the other two off; a choice that
 * matches none hides all three. It runs at creation and again on the first frame, when the player
 * may have become ready.
 */
#include "stage/timeline/StageEntrySelectPlayer.h"

#include "frontend/hud/PlayerUI.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/PlayerInfo.h"

void StageEntrySelectPlayer::Describe(rt::Type<StageEntrySelectPlayer>& type) {
  RT_FIELDS(type, isPlayer2, apache, comanche, hokum);
  RT_OPERATIONS(type, Select);
}
RT_REGISTER(StageEntrySelectPlayer);

void StageEntrySelectPlayer::Select() {
  if (!ObjectPlayer::Of(isPlayer2) || !PlayerUI::isPlay(isPlayer2)) return;
  const PlayerInfo::selectIDs chosen = PlayerInfo::playChara(isPlayer2);
  if (apache) apache->active(chosen == PlayerInfo::selectIDs::apache);
  if (comanche) comanche->active(chosen == PlayerInfo::selectIDs::comanche);
  if (hokum) hokum->active(chosen == PlayerInfo::selectIDs::hokum);
}
