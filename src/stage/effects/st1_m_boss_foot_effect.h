#pragma once

#include "runtime/scene/Object.h"

/// Leaves a trail of pooled effects, such as the splashes of a wading foot.
class st1_m_boss_foot_effect : public rt::Component {
 public:
  static void Describe(rt::Type<st1_m_boss_foot_effect>& type);

  rt::Ref<rt::Object> Effect;

 protected:
  void OnPhysicsStep() override;

 private:
  double checkTime = 0;  ///< When it left the last one.
};
