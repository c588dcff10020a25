/*
 * Runs the shared set-up, then claims instance, without touching the gyro's basis.
 */
#include "stage/craft/Player2.h"

RT_REGISTER(Player2);

void Player2::OnCreate() {
  ObjectPlayer::OnCreate();
  Claim(instance);
}
