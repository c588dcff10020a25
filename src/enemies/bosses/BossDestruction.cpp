/*
 * Holds the steps that destructions are put together from: sounds, camera, score, effects, items
 * and the swap of objects. ExplosionAnchor gives effects a place that does not depend on the
 * character being active, and DeadMotion requests the state "dead" and lets a routine wait until
 * it has played.
 */
#include "enemies/bosses/BossDestruction.h"

#include "core/framework/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "enemies/Indexes.h"
#include "enemies/bosses/BossAnimator.h"
#include "runtime/animation/Animator.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/objects/ObjectItem.h"
#include "stage/timeline/CameraRect.h"

namespace BossDestruction {

void StopBossSounds() { SoundManager::StopBossSE(SoundManager::ALL_BOSS_SOUNDS); }

void ShakeCamera() {
  constexpr float LENGTH = 2;
  constexpr float SECONDS = 0.75F;
  constexpr float CYCLE = 0.01F;
  if (CameraRect::Instance) CameraRect::Instance->PlayShake(LENGTH, SECONDS, CYCLE);
}

void PayPresentPlayers(int score) {
  for (const bool isPlayer2 : {false, true}) {
    if (score > 0 && ObjectPlayer::Of(isPlayer2)) PlayerInfo::AddScore(isPlayer2, score);
  }
}

void PlayEffect(int id, rt::Transform& at, rt::Ref<rt::Object> shiftWidth, float upHeight,
                bool withRotation) {
  if (shiftWidth) {
    // The offset is the difference of world positions: with `at` at (100, 50) and `shiftWidth` at
    // (130, 60) it is (30, 10). `upHeight` is not used then.
    EffectManager::CallWithBoss(id, at, shiftWidth->transform().position() - at.position(), withRotation);
  } else {
    EffectManager::CallWithBoss(id, at, upHeight, withRotation);
  }
}

void ScatterItems(const ObjectCharacter& source, const std::vector<shooting::ItemType>& items,
                  rt::Ref<rt::Transform> from) {
  if (!source.enableItemDrop() || items.empty()) return;
  const rt::Vec3 place = (from ? *from : source.transform()).position();
  ObjectItem::CreateItemObject(items, place, ObjectItem::GetDropItemAxis(source));
}

void SwitchObjects(const std::vector<rt::Ref<rt::Object>>& toHide,
                   const std::vector<rt::Ref<rt::Object>>& toShow) {
  // Hiding comes first, so an object in both lists ends up shown.
  ForEachSet(toHide, [](rt::Object& object) { object.active(false); });
  ForEachSet(toShow, [](rt::Object& object) { object.active(true); });
}

rt::Routine LetPoseSettle() {
  constexpr int FRAME_ENDS = 3;
  for (int i = 0; i < FRAME_ENDS; ++i) co_await rt::EndOfFrame();
}

}  // namespace BossDestruction

void ExplosionAnchor::Create(const rt::Component& owner) {
  anchor = rt::Object::Create(owner.object().name() + "_ExplosionParent").transform();
  // The anchor is a sibling of the owner and not its child, so hiding the owner leaves it active.
  // Call Destroy before another Create, which would otherwise drop the only reference held here.
  anchor->SetParent(owner.transform().parent(), rt::Keep::World);
}

void ExplosionAnchor::Destroy() const {
  if (anchor) anchor->object().Destroy();
}

void ExplosionAnchor::MoveTo(const rt::Transform& place) const {
  if (!anchor) return;
  anchor->position(place.position());
  anchor->rotation(place.rotation());
  anchor->localScale(place.localScale());
}

void ExplosionAnchor::PlayEffect(int id, rt::Ref<rt::Object> shiftWidth, float upHeight,
                                 bool withRotation) const {
  if (anchor) BossDestruction::PlayEffect(id, *anchor, shiftWidth, upHeight, withRotation);
}

DeadMotion::DeadMotion(rt::Ref<BossAnimator> animator, bool locks) : animator(animator) {
  if (!animator) return;
  // The state must be read before the request, since WaitForEndAnyway recognises the change by an
  // id that differs from this one.
  stateBefore = animator->getAnimatorStateInfo().id;
  isTaken = animator->AnimatorAnim(0, "dead", true, locks);
}

rt::Routine DeadMotion::WaitForEnd() const {
  if (isTaken) co_await WaitForEndAnyway();
}

// Waits in two phases: until another state plays or half a second has passed, and then until the
// animation that plays is over. The animator may disappear meanwhile, so each pass tests it. The
// routine reads members after every wait, so this DeadMotion must live until it ends.
rt::Routine DeadMotion::WaitForEndAnyway() const {
  // The change takes two frames. It never shows when the request was refused or a later request has put the
  // former state back.
  constexpr double LONGEST_CHANGE = 0.5;
  const double giveUp = rt::Time::now() + LONGEST_CHANGE;
  while (animator && (animator->getAnimatorStateInfo().id == stateBefore || !animator->isPlay()) &&
         rt::Time::now() < giveUp) {
    co_await rt::NextFrame();
  }
  while (animator && animator->isAnimation()) co_await rt::NextFrame();
}
