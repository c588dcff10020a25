/*
 * Registers the ground kinds, and destroys a referenced train from a routine that polls the clock
 * on physics steps.
 */
#include "enemies/enemies/GroundUnits.h"

RT_REGISTER(EnemySpider);

void EnemyTrainParent::Describe(rt::Type<EnemyTrainParent>& type) {
  type.Extends<EnemyParameterMap>();
  RT_FIELDS(type, trainCannonList);
}
RT_REGISTER(EnemyTrainParent);

void DeleteZakoTrain::Describe(rt::Type<DeleteZakoTrain>& type) { RT_FIELDS(type, _train); }
RT_REGISTER(DeleteZakoTrain);

rt::Routine DeleteZakoTrain::IEDeleteTrain() {
  constexpr double LIFE_SECONDS = 5;
  const double end = rt::Time::now() + LIFE_SECONDS;
  while (!rt::Time::HasReached(end)) co_await rt::NextPhysicsStep();
  // Tested only after the wait, so a reference that is empty by then is skipped.
  if (_train) _train->Destroy();
}
