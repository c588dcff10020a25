/*
 * Runs the shared set-up, then claims instance and sets the gyro's basis.
 */
#include "stage/craft/Player1.h"

RT_REGISTER(Player1);

void Player1::OnCreate() {
  ObjectPlayer::OnCreate();
  Claim(instance);
  InitializeBasisGyro();
}
