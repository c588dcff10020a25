/*
 * Hangs each player's craft on a carrier with its play switched off, and later gives it back to
 * its former parent. The two calls form a pair: the first remembers the parents that the second
 * needs.
 */
#include "stage/timeline/StageEntryFixedPlayer.h"

#include "stage/craft/ObjectPlayer.h"

namespace {

/// Answers the parent that the craft had.
rt::Ref<rt::Transform> Pin(ObjectPlayer& craft, rt::Transform& carrier) {
  const rt::Ref<rt::Transform> origin = craft.transform().parent();
  craft.transform().SetParent(carrier, rt::Keep::World);
  craft.transform().localPosition(rt::ZERO);
  craft.transform().localAngles(rt::ZERO);
  craft.isPlay(false);
  return origin;
}

void Release(rt::Ref<ObjectPlayer> craft, rt::Ref<rt::Transform> origin) {
  if (!craft) return;
  // Keeping the world place lets the craft go on from where the carrier brought it.
  craft->transform().SetParent(origin, rt::Keep::World);
  craft->isPlay(true);
}

}  // namespace

void StageEntryFixedPlayer::Describe(rt::Type<StageEntryFixedPlayer>& type) {
  RT_FIELDS(type, fixedMoveObject, fixedMoveObject2);
  RT_OPERATIONS(type, FixedPlayerOn, FixedPlayerOff);
}
RT_REGISTER(StageEntryFixedPlayer);

void StageEntryFixedPlayer::FixedPlayerOn() {
  if (!Require(bool(fixedMoveObject), "fixedMoveObject")) return;
  if (!fixedMoveObject2) fixedMoveObject2 = fixedMoveObject;
  // A craft already pinned is passed over. Pinning it again would record the carrier as its former
  // parent. A repeated call can still pin a craft that has joined since.
  if (!player && ObjectPlayer::Of(false)) {
    player = ObjectPlayer::Of(false);
    originParent = Pin(*player, *fixedMoveObject);
  }
  if (!player2 && ObjectPlayer::Of(true)) {
    player2 = ObjectPlayer::Of(true);
    originParent2 = Pin(*player2, *fixedMoveObject2);
  }
  _isPlay = true;
}

void StageEntryFixedPlayer::FixedPlayerOff() {
  Release(player, originParent);
  Release(player2, originParent2);
  player = player2 = nullptr;
  _isPlay = false;
}
