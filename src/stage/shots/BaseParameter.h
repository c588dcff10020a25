/*
 * Keeps an object's role as a set of flags, with a life and optional shot settings. The four role
 * calls go through Become, which leaves one role flag set.
 */
#pragma once

#include <optional>

#include "core/data/BulletModelRecords.h"
#include "runtime/scene/Component.h"

/// A tag that says which role an object plays. Nothing in play depends on it.
class BaseParameter : public rt::Component {
 public:
  static void Describe(rt::Type<BaseParameter>& type);

  bool test = false;
  int hp = 0;
  bool isPlayer = false;
  bool isBullet = false;
  bool isEnemy = false;
  bool isEnemyBullet = false;
  std::optional<shooting::SHOT_SET> bulletParameter;

  void DefaultSet();
  void ThisPlayer(int life) { Become(isPlayer, life, std::nullopt); }
  void ThisEnemy(int life) { Become(isEnemy, life, std::nullopt); }
  // Bullets carry settings and a life of 0; characters carry a life and no settings.
  void ThisPlayerBullet(const shooting::SHOT_SET& set) { Become(isBullet, 0, set); }
  void ThisEnemyBullet(const shooting::SHOT_SET& set) { Become(isEnemyBullet, 0, set); }

 private:
  void Become(bool& role, int life, std::optional<shooting::SHOT_SET> set);
};
