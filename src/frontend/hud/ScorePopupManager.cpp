/*
 * Keeps a pool of labels and puts one at a screen position for each call. A label is reused once
 * it has deactivated its own object, and a new one is copied only when all are in use.
 */
#include "frontend/hud/ScorePopupManager.h"

#include "frontend/hud/ScorePopup.h"
#include "runtime/scene/Object.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectTransform.h"

void ScorePopupManager::Describe(rt::Type<ScorePopupManager>& type) {
  RT_FIELDS(type, prefab, spritePowerUp, spriteScore1000);
}
RT_REGISTER(ScorePopupManager);

void ScorePopupManager::CallObject(SpriteType type, rt::Vec2 screenPosition) {
  const std::shared_ptr<rt::Sprite>& sprite = type == SpriteType::PowerUp ? spritePowerUp : spriteScore1000;
  if (!sprite) return;
  const rt::Ref<ScorePopup> popup = TakeIdle();
  if (!popup) return;
  popup->image->sprite = sprite;
  popup->image->UseNativeSize();
  // The label has to be placed before the activation below, since it reads its starting point
  // there.
  popup->trans().at(ScreenToCanvasPosition(screenPosition));
  popup->object().active(true);
}

rt::Ref<ScorePopup> ScorePopupManager::TakeIdle() {
  for (const rt::Ref<ScorePopup> popup : listInstance) {
    if (!popup->object().active()) return popup;
  }
  if (!Require(prefab && prefab->Get<ScorePopup>(), "prefab", "no ScorePopup")) return nullptr;
  rt::Object& copy = prefab->Copy(transform());
  // A pop-up takes its starting point when it is activated, so that has to come after it is placed.
  copy.active(false);
  copy.transform().localScale(rt::ONE);
  copy.transform().localRotation({});
  // The pool never shrinks, so it ends up as long as the largest number of labels shown at once.
  return listInstance.emplace_back(copy.Get<ScorePopup>());
}
