#pragma once

#include <vector>

#include "runtime/scene/Object.h"

/// Keeps objects hidden for the first `delayTime` seconds after its activation.
class DelayActive : public rt::Component {
 public:
  static void Describe(rt::Type<DelayActive>& type);

  std::vector<rt::Ref<rt::Object>> objects;
  float delayTime = 0.5F;

  void InActive() { Show(true); }

 protected:
  void OnActivate() override;

 private:
  void Show(bool isShown) const;
};
