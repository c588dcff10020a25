#pragma once

#include "runtime/scene/Component.h"

/// Widens its camera's view on a screen narrower than 16:9, just as a canvas grows there, so that the scenery
/// stays in line with the menu that lies over it.
class MenuCamera : public rt::Component {
 public:
  static void Describe(rt::Type<MenuCamera>& type);

  float fieldOfView = 60;  ///< At 16:9 and wider.

 protected:
  void OnAfterFrame() override;
};
