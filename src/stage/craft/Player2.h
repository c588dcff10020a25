/*
 * Fixes the player number at 2 and keeps the reference that OnCreate claims.
 */
#pragma once

#include "stage/craft/ObjectPlayer.h"

/// The second player's craft.
class Player2 : public ObjectPlayer {
 public:
  static inline auto& instance = rt::Static<rt::Ref<Player2>>();

  Player2() : ObjectPlayer(2) {}

 protected:
  void OnCreate() override;
};
