#pragma once

#include <vector>

#include "core/data/ItemRecords.h"
#include "runtime/scene/Component.h"

class BossAnimator;
class ObjectCharacter;

/// The steps that the destructions of bosses, parts and weapons share.
namespace BossDestruction {

inline constexpr float DEFAULT_UP_HEIGHT = 30;
inline constexpr float DEFAULT_DEAD_DELAY = 0.9F;

void StopBossSounds();
void ShakeCamera();
/// Pays each player whose craft is there, whoever fired the shot.
void PayPresentPlayers(int score);
/// Offset towards `shiftWidth` when that is set, otherwise raised by `upHeight`.
void PlayEffect(int id, rt::Transform& at, rt::Ref<rt::Object> shiftWidth, float upHeight, bool withRotation);
/// From `from`, or the character's own place, unless its drops are off.
void ScatterItems(const ObjectCharacter& source, const std::vector<shooting::ItemType>& items,
                  rt::Ref<rt::Transform> from);
void SwitchObjects(const std::vector<rt::Ref<rt::Object>>& toHide,
                   const std::vector<rt::Ref<rt::Object>>& toShow);
/// Lets a state that has just been requested take its first pose.
rt::Routine LetPoseSettle();

}  // namespace BossDestruction

/// An empty object beside a character, which keeps its explosion in view once the character is hidden.
class ExplosionAnchor {
 public:
  void Create(const rt::Component& owner);
  void Destroy() const;
  void MoveTo(const rt::Transform& place) const;
  void PlayEffect(int id, rt::Ref<rt::Object> shiftWidth, float upHeight, bool withRotation) const;

 private:
  rt::Ref<rt::Transform> anchor;
};

/// The request for an animator's state "dead", and the wait for its end.
class DeadMotion {
 public:
  /// With `locks` the animator refuses other requests from now on. It need not be set.
  DeadMotion(rt::Ref<BossAnimator> animator, bool locks);

  /// Ends at once when there is no such state.
  rt::Routine WaitForEnd() const;
  /// Waits also when the request was refused, as a part does: then for the state that plays.
  rt::Routine WaitForEndAnyway() const;

 private:
  rt::Ref<BossAnimator> animator;
  int stateBefore = 0;
  bool isTaken = false;
};
