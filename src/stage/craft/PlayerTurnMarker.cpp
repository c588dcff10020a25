/*
 * Shows or hides the marker and places it ahead of its target, confined to the camera's Turn
 * border.
 */
#include "stage/craft/PlayerTurnMarker.h"

#include "stage/objects/ObjectCharacter.h"
#include "stage/timeline/CameraRect.h"

void PlayerTurnMarker::Describe(rt::Type<PlayerTurnMarker>& type) { RT_FIELDS(type, lengths); }
RT_REGISTER(PlayerTurnMarker);

void PlayerTurnMarker::SetTarget(rt::Ref<ObjectCharacter> craft) {
  target = craft;
  if (!target) SetEnable(false, 0);
}

void PlayerTurnMarker::SetEnable(bool visible, int lengthId) {
  // A new lengthId has no effect while the marker is already shown.
  if (visible == object().active()) return;
  object().active(visible);
  if (!visible || !target || lengths.empty()) return;
  // The clamp turns an id of -1 into the first length.
  const float rotLength = lengths[std::clamp(lengthId, 0, lengthCount() - 1)];
  const rt::Vec3 rotPos = target->pos() + target->forward() * rotLength;
  transform().localPosition({CameraRect::Confine(rotPos, CameraRect::ScaleBorder::Turn), rotPos.z});
}
