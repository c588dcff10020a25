#pragma once

#include "enemies/enemies/EnemyParameter.h"
#include "enemies/enemies/EnemyParameterMap.h"

/// A walker, with nothing to set it apart but its template.
class EnemySpider : public EnemyParameter {};

/// The head of a train that carries cannons.
class EnemyTrainParent : public EnemyParameterMap {
 public:
  static void Describe(rt::Type<EnemyTrainParent>& type);

  std::vector<rt::Ref<EnemyParameter>> trainCannonList;
};

/// Destroys a passing train five seconds after this component's own object appears.
class DeleteZakoTrain : public rt::Component {
 public:
  static void Describe(rt::Type<DeleteZakoTrain>& type);

  rt::Ref<rt::Object> _train;

 protected:
  void OnCreate() override { Start(IEDeleteTrain()); }

 private:
  rt::Routine IEDeleteTrain();
};
