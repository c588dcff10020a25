#pragma once

#include "runtime/scene/Object.h"

/// Of three models in a stage's opening, shows the one of the player's craft.
class StageEntrySelectPlayer : public rt::Component {
 public:
  static void Describe(rt::Type<StageEntrySelectPlayer>& type);

  bool isPlayer2 = false;
  rt::Ref<rt::Object> apache;
  rt::Ref<rt::Object> comanche;
  rt::Ref<rt::Object> hokum;

  /// Changes nothing unless that player is playing.
  void Select();

 protected:
  void OnCreate() override { Select(); }
  void OnFirstFrame() override { Select(); }
};
