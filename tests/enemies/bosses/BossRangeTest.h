#pragma once

#include <fmt/core.h>

#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/PlayerInfo.h"
#include "support/SceneTest.h"

/// A bare play field with the first player's craft at (0, -30).
class BossRangeTest : public SceneTest {
 protected:
  /// `objects` are further children of the range, each on a line of its own.
  void BuildRange(std::initializer_list<std::string> objects) {
    std::string yaml = "Range:\n  extends: Prefab/Boss/_Range\n  children:\n";
    yaml += "    Field/Craft: {position: [0, -30, 0], Player1: {}}\n";
    for (const std::string& object : objects) yaml += "    " + object + "\n";
    Build(yaml);
    Step(2);
  }

  static std::vector<rt::Ref<ObjectShot>> Shots() { return Find("Field").GetAllInChildren<ObjectShot>(); }
};
