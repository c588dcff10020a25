#pragma once

#include "core/data/ShotRecords.h"
#include "stage/craft/ObjectPlayer.h"
#include "stage/gamestate/PlayerInfo.h"
#include "stage/timeline/StageManager.h"
#include "support/SceneTest.h"

/// The real application around a game of two short stages (tests/fixtures/Range); the second has a phase C.
class StageTest : public SceneTest {
 protected:
  using Craft = PlayerInfo::selectIDs;
  using Phase = StageManager::StageSeek;

  StageTest();

  /// Starts a game, and steps until player 1 flies and can be hurt.
  void Launch(Craft first = Craft::hokum, Craft second = Craft::NONE);
  /// The same with the craft's own guns silent.
  void LaunchUnarmed(Craft first = Craft::hokum, Craft second = Craft::NONE);

  static StageManager& stage() { return *StageManager::current(); }
  static ObjectPlayer& craft(bool isPlayer2 = false) { return *ObjectPlayer::Of(isPlayer2); }
  static void MoveCraft(rt::Vec2 place);

  /// A new object on the field, from a template's YAML.
  rt::Object& Place(std::string_view yaml, rt::Vec2 place, float angle = 0);
  /// An enemy of radius 2, worth 100.
  ObjectCharacter& Target(rt::Vec2 place, float life = 1000);

  /// Of power 1, at 60 units a second.
  static shooting::SHOT Bullet();
  static ObjectShot& Fire(const shooting::SHOT& record, ShotParent owner, rt::Vec2 place, float angle = 0,
                          bool isReverse = false);
  /// The active ones on the field.
  template <class T>
  static int CountOf() {
    return static_cast<int>(Find("Field").GetAllInChildren<T>().size());
  }

 private:
  int placed = 0;
};
