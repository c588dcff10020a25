#pragma once

#include "runtime/scene/Component.h"

/// The older form of a boss's settings.
class Scriptableobject_BossParameter : public rt::Component {
 public:
  struct parameter {
    int explosionEffId = 0;
    int life = 100;
  };
};
