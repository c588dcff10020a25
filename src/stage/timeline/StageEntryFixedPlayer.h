#pragma once

#include "runtime/scene/Object.h"

class ObjectPlayer;

/// Pins the crafts to moving objects, such as a launch deck, and lets them go again.
class StageEntryFixedPlayer : public rt::Component {
 public:
  static void Describe(rt::Type<StageEntryFixedPlayer>& type);

  rt::Ref<rt::Transform> fixedMoveObject;
  rt::Ref<rt::Transform> fixedMoveObject2;  ///< For player 2; the same as player 1's when not set.

  void FixedPlayerOn();
  void FixedPlayerOff();
  bool isPlay() const { return _isPlay; }

 private:
  rt::Ref<ObjectPlayer> player;  ///< While it is pinned.
  rt::Ref<ObjectPlayer> player2;
  rt::Ref<rt::Transform> originParent;
  rt::Ref<rt::Transform> originParent2;
  bool _isPlay = false;
};
