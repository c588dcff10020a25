/*
 * Resets the tag and then gives it one role with its life and shot settings.
 */
#include "stage/shots/BaseParameter.h"

void BaseParameter::Describe(rt::Type<BaseParameter>& type) {
  RT_FIELDS(type, test, hp, isPlayer, isBullet, isEnemy, isEnemyBullet);
  RT_OPERATIONS(type, DefaultSet, ThisPlayer, ThisEnemy);
}
RT_REGISTER(BaseParameter);

void BaseParameter::DefaultSet() {
  test = isPlayer = isBullet = isEnemy = isEnemyBullet = false;
  hp = 0;
  bulletParameter.reset();
}

void BaseParameter::Become(bool& role, int life, std::optional<shooting::SHOT_SET> set) {
  // Must come first: role refers to one of the flags that this clears.
  DefaultSet();
  role = true;
  hp = life;
  bulletParameter = std::move(set);
}
