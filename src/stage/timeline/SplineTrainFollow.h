#pragma once

#include "runtime/scene/Object.h"

class SplineOffset;

/// A car that trails a SplineOffset along the same path.
class SplineTrainFollow : public rt::Component {
 public:
  static void Describe(rt::Type<SplineTrainFollow>& type);

  rt::Ref<SplineOffset> parent;
  float distance = 10;

 protected:
  void OnAfterFrame() override;
};
