#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/scene/Component.h"

namespace rt {
class Animator;
}
class BossAnimator;
class BossTurret;
class Scriptableobject_Shot;

/// A developer panel that plays a state by name.
class BossActionTest : public rt::Component {
 public:
  static void Describe(rt::Type<BossActionTest>& type);

  rt::Ref<BossAnimator> bossAnim;
  rt::Ref<rt::Animator> anim;
  std::string text;
  int layer = 0;

 protected:
  void OnDrawGui() override;
};

/// A developer panel that aims turrets and fires a chosen pattern and bullet.
class BossTurretTest : public rt::Component {
 public:
  static void Describe(rt::Type<BossTurretTest>& type);

  std::vector<rt::Ref<BossTurret>> turret;
  std::shared_ptr<Scriptableobject_Shot> shotData;
  rt::Ref<rt::Object> target;
  rt::Ref<rt::Object> bulletArea;
  int id = 1;
  int shotID = 1;
  float startWait = 0;

 protected:
  void OnFrame() override;
  void OnDrawGui() override;

 private:
  bool DrawReadiness() const;
};
