#include "stage/timeline/StageEntryFixedPlayer.h"

#include "stage/craft/ObjectPlayer.h"

void StageEntryFixedPlayer::Describe(rt::Type<StageEntryFixedPlayer>& type) {
  RT_FIELDS(type, fixedMoveObject, fixedMoveObject2);
  RT_OPERATIONS(type, FixedPlayerOn, FixedPlayerOff);
}
RT_REGISTER(StageEntryFixedPlayer);

void StageEntryFixedPlayer::FixedPlayerOn() {
  if (!Require(bool(fixedMoveObject), "fixedMoveObject")) return;
  if (!fixedMoveObject2) fixedMoveObject2 = fixedMoveObject;
  player.Hold(ObjectPlayer::Of(false), *fixedMoveObject);
  player2.Hold(ObjectPlayer::Of(true), *fixedMoveObject2);
  _isPlay = true;
}

void StageEntryFixedPlayer::FixedPlayerOff() {
  player.Release();
  player2.Release();
  _isPlay = false;
}

void StageEntryFixedPlayer::Pin::Hold(rt::Ref<ObjectPlayer> held, rt::Transform& carrier) {
  if (craft || !held) return;
  craft = held;
  originParent = craft->transform().parent();
  craft->transform().SetParent(carrier, rt::Keep::World);
  craft->transform().localPosition(rt::ZERO);
  craft->transform().localAngles(rt::ZERO);
  craft->isPlay(false);
}

void StageEntryFixedPlayer::Pin::Release() {
  if (!craft) return;
  craft->transform().SetParent(originParent, rt::Keep::World);
  craft->isPlay(true);
  craft = nullptr;
}
