/*
 * Fixes the player number at 1 and keeps the reference that OnCreate claims.
 */
#pragma once

#include "stage/craft/ObjectPlayer.h"

/// The first player's craft.
class Player1 : public ObjectPlayer {
 public:
  static inline auto& instance = rt::Static<rt::Ref<Player1>>();

  Player1() : ObjectPlayer(1) {}

 protected:
  void OnCreate() override;
};
