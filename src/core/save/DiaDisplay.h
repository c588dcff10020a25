/*
 * Refreshes its text once a frame, while DisplayData lets others show a change at once.
 */
#pragma once

#include "runtime/scene/Component.h"

namespace rt {
class Text;
}

/// Shows the gem balance.
class DiaDisplay : public rt::Component {
 public:
  static void Describe(rt::Type<DiaDisplay>& type);

  rt::Ref<rt::Text> Display;

  void DisplayData() const;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override { DisplayData(); }
};
